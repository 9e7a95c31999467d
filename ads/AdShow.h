#pragma once

namespace ads {

// The named ad placements: each sends one fixed command to the host and returns at once.
class AdShow {
public:
    static void AdCom();        // "ADShowNative" "101"
    static void AdLoad();       // "ADShowNative" "102"
    static void AdLoadEnd();    // "ADShowNative" "144"
    static void AdWin();        // "ADShowNative" "103"
    static void AdLost();       // "ADShowNative" "104"
    static void AdLevelChoose();  // "ADShowNative" "105"
    static void AdHome();       // "ADShowNative" "106"
    static void AdOther();      // "ADShowNative" "107"
    static void AdQuit();       // "ADShowQuit"
    static void AdYscl();       // "YinSiZhengCe"
    static void AdMore();       // "ADShowMoreExciting"
};

}  // namespace ads

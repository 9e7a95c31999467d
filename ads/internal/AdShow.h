#pragma once

namespace ads {

// The named ad placements: each sends one fixed command to the host and returns at once.
class AdShow {
public:
    static void adCom();        // "ADShowNative" "101"
    static void adLoad();       // "ADShowNative" "102"
    static void adLoadEnd();    // "ADShowNative" "144"
    static void adWin();        // "ADShowNative" "103"
    static void adLost();       // "ADShowNative" "104"
    static void adLevelChoose();  // "ADShowNative" "105"
    static void adHome();       // "ADShowNative" "106"
    static void adOther();      // "ADShowNative" "107"
    static void adQuit();       // "ADShowQuit"
    static void adYscl();       // "YinSiZhengCe"
    static void adMore();       // "ADShowMoreExciting"
};

}  // namespace ads

/*
 * Gathers the exact strings that AdvertisingSystem hands to the host as command names. Callers
 * pass a field from here, and AdvertisingSystem also compares names against the two video fields
 * to decide whether a video callback is kept.
 */
#pragma once

#include <string>

namespace ads {

// The host's command names. The game names commands only through these fields.
struct AD {
    static inline const std::string Table = "ADShowTable";
    static inline const std::string Video = "ADShowVideo";
    static inline const std::string NativeNt = "ADShowNativeNt";
    static inline const std::string Native = "ADShowNative";
    // Sent letter for letter, so the spelling here is part of the agreement with the host.
    static inline const std::string iconNative = "showIconNavtive";
    static inline const std::string HideNative = "ADHideNative";
    static inline const std::string Quit = "ADShowQuit";
    static inline const std::string MoreExciting = "ADShowMoreExciting";
    static inline const std::string Yscl = "YinSiZhengCe";
    static inline const std::string Alert = "ADShowAlert";
    static inline const std::string Toast = "ADShowTost";
    static inline const std::string TestNative = "TestADShowNative";
    static inline const std::string TestInterstitial = "TestADInterstitial";
    // Equals "Test" plus Video, the name the test overloads of control build.
    static inline const std::string TestVideo = "TestADShowVideo";
    static inline const std::string Ready = "onReady";
    static inline const std::string ChannelInfo = "onChannelInfo";
};

}  // namespace ads

/*
 * Turns each placement into one host command. The in-game placements share AD::Native and differ
 * only in the code sent as its parameter, while quit, policy and more-games have commands of their
 * own.
 */
#include "ads/internal/AdShow.h"

#include "ads/AD.h"
#include "ads/AdvertisingSystem.h"

namespace ads {

namespace {
// With a null callback, no result comes back to the caller.
void native(const char* code) { AdvertisingSystem::IS_ANDROID(AD::Native, code, nullptr); }
}  // namespace

void AdShow::adCom() { native("101"); }
void AdShow::adLoad() { native("102"); }
void AdShow::adLoadEnd() { native("144"); }
void AdShow::adWin() { native("103"); }
void AdShow::adLost() { native("104"); }
void AdShow::adLevelChoose() { native("105"); }
void AdShow::adHome() { native("106"); }
void AdShow::adOther() { native("107"); }
void AdShow::adQuit() { AdvertisingSystem::control(AD::Quit); }
void AdShow::adYscl() { AdvertisingSystem::control(AD::Yscl); }
void AdShow::adMore() { AdvertisingSystem::control(AD::MoreExciting); }

}  // namespace ads

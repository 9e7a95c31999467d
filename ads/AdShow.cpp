#include "ads/AdShow.h"

#include "ads/AD.h"
#include "ads/AdvertisingSystem.h"

namespace ads {

namespace {
void native(const char* code) { AdvertisingSystem::IS_ANDROID(AD::Native, code, nullptr); }
}  // namespace

void AdShow::AdCom() { native("101"); }
void AdShow::AdLoad() { native("102"); }
void AdShow::AdLoadEnd() { native("144"); }
void AdShow::AdWin() { native("103"); }
void AdShow::AdLost() { native("104"); }
void AdShow::AdLevelChoose() { native("105"); }
void AdShow::AdHome() { native("106"); }
void AdShow::AdOther() { native("107"); }
void AdShow::AdQuit() { AdvertisingSystem::Control(AD::Quit); }
void AdShow::AdYscl() { AdvertisingSystem::Control(AD::Yscl); }
void AdShow::AdMore() { AdvertisingSystem::Control(AD::MoreExciting); }

}  // namespace ads

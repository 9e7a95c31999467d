/*
 * Builds store page addresses, with a referrer added for promoted titles.
 */
#include "ads/StoreLinks.h"

#include "ads/internal/UrlEncoding.h"

namespace ads {

std::string StoreLinks::appDetailsURL(std::string_view packageId) const {
    return "https://" + storeHost + "/store/apps/details?id=" + urlEncode(packageId);
}

std::optional<std::string> StoreLinks::promotedTitleURL(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= promotedPackages.size()) return std::nullopt;
    // The whole "utm_source=..." text is encoded, so its "=" stays inside the one referrer value.
    return appDetailsURL(promotedPackages[static_cast<std::size_t>(index)]) +
           "&referrer=" + urlEncode("utm_source=" + campaignTag);
}

}  // namespace ads

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// Where the store pages live, the titles the cross-promotion banner advertises (in the order
// of its pictures) and the tag this game's referrals carry.
struct StoreLinks {
    std::string storeHost = "play.google.com";
    std::array<std::string, 3> promotedPackages{"com.frontline.sniperstrike", "com.frontline.desertops",
                                                "com.frontline.zombiefront"};
    std::string campaignTag = "frontline_campaign";

    // The store's app-details page of a package.
    std::string appDetailsURL(std::string_view packageId) const;
    // The page of promoted title 0..2 with this game's referrer; nothing for another index.
    std::optional<std::string> promotedTitleURL(int index) const;
};

}  // namespace ads

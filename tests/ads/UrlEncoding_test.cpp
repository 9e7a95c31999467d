/*
 * Checks percent-encoding by itself and then inside the store addresses built with it. The second
 * half changes the settings of StoreLinks to show which parts of an address pass through the
 * encoder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/StoreLinks.h"
#include "ads/internal/UrlEncoding.h"

namespace {

TEST(UrlEncoding, UnreservedKeptEverythingElsePercentEncoded) {
    // The last row gives its length, 3, because a string built from the bare literal would end at
    // the leading zero byte. The Chinese character shows that encoding goes byte by byte over
    // UTF-8: one character becomes three escapes.
    const std::vector<std::pair<std::string, std::string>> table{
        {"", ""},
        {"com.frontline.campaign", "com.frontline.campaign"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"utm_source=frontline_campaign", "utm_source%3Dfrontline_campaign"},
        {"a b&c=d?e#f/g+h%i", "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25i"},
        {"中", "%E4%B8%AD"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& [raw, encoded] : table) EXPECT_EQ(ads::urlEncode(raw), encoded) << raw;
}

TEST(StoreLinksTest, PagesOfThisAppAndOfThePromotedTitles) {
    ads::StoreLinks links;
    EXPECT_EQ(links.appDetailsURL("com.frontline.campaign"),
              "https://play.google.com/store/apps/details?id=com.frontline.campaign");
    EXPECT_EQ(*links.promotedTitleURL(0),
              "https://play.google.com/store/apps/details?id=com.frontline.sniperstrike"
              "&referrer=utm_source%3Dfrontline_campaign");
    EXPECT_EQ(*links.promotedTitleURL(2),
              "https://play.google.com/store/apps/details?id=com.frontline.zombiefront"
              "&referrer=utm_source%3Dfrontline_campaign");
    // Valid indexes are 0 to 2; outside them the result is empty and must not be dereferenced.
    EXPECT_FALSE(links.promotedTitleURL(-1));
    EXPECT_FALSE(links.promotedTitleURL(3));
}

TEST(StoreLinksTest, SettingsAreEncodedNotTrusted) {
    ads::StoreLinks links;
    links.storeHost = "store.example";
    // The & and = inside the tag come out as %26 and %3D, so x=1 stays part of the referrer value
    // instead of becoming a parameter of its own.
    links.campaignTag = "menu&x=1";
    links.promotedPackages[1] = "com.x&referrer=evil";
    EXPECT_EQ(*links.promotedTitleURL(1),
              "https://store.example/store/apps/details?id=com.x%26referrer%3Devil"
              "&referrer=utm_source%3Dmenu%26x%3D1");
}

}  // namespace

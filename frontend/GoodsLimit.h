#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ClassBinding.h"
#include "platform/KeyValueStore.h"

namespace frontend {

// Why a purchase of `amount` more of the goods under `key` (grenades, health kits) is refused:
// the count would pass the most a profile holds (INT32_MAX), and such a purchase charges nothing
// and gives nothing. Nothing when the whole amount fits.
std::optional<platform::NoChangeReason> whyGoodsDoNotFit(const platform::KeyValueStore& store, std::string_view key,
                                                         std::int32_t amount);

}  // namespace frontend

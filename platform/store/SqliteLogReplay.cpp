#include "platform/store/internal/SqliteLogReplay.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace platform::sqlite {

namespace {

// The layout SQLite documents for its write-ahead log ("The WAL File Format").
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says the checksums read big-endian words
constexpr std::uint32_t kVersion = 3007000;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// SQLite's running checksum over a multiple of 8 bytes, on from the sums so far.
struct Checksum {
    bool bigEndianWords;
    std::uint32_t first = 0, second = 0;

    void add(std::string_view bytes) {
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const std::uint32_t x0 = bigEndianWords ? bigEndian(bytes, i) : littleEndian(bytes, i);
            const std::uint32_t x1 = bigEndianWords ? bigEndian(bytes, i + 4) : littleEndian(bytes, i + 4);
            first += x0 + second;
            second += x1 + first;
        }
    }
    bool matches(std::string_view bytes, std::size_t at) const {
        return first == bigEndian(bytes, at) && second == bigEndian(bytes, at + 4);
    }
};

// The page size a database header names (bytes 16 and 17; 1 stands for 65536).
std::uint32_t headerPageSize(std::string_view image) {
    const std::uint32_t raw = static_cast<std::uint32_t>(static_cast<unsigned char>(image[16])) << 8 |
                              static_cast<unsigned char>(image[17]);
    return raw == 1 ? 65536 : raw;
}

struct Frame {
    std::uint32_t page;
    std::size_t dataAt;
};

}  // namespace

ReplayedDatabase replayLog(std::string_view file, std::string_view log) {
    ReplayedDatabase result;
    // SQLite ignores a log that is no longer than its header, or whose header does not hold.
    if (log.size() <= kHeaderSize) return result;
    const std::uint32_t magic = bigEndian(log, 0), pageSize = bigEndian(log, 8);
    if ((magic & ~1u) != kMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return result;
    Checksum sum{(magic & 1u) != 0};
    sum.add(log.substr(0, 24));
    if (!sum.matches(log, 24)) return result;
    if (bigEndian(log, 4) != kVersion) {
        result.outcome = ReplayedDatabase::Outcome::Unreadable;
        result.error = "its write-ahead log has the unknown format version " + std::to_string(bigEndian(log, 4));
        return result;
    }
    const std::string_view salts = log.substr(16, 8);

    std::vector<Frame> frames;
    std::size_t committed = 0;
    std::uint32_t committedPages = 0;
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    for (std::size_t at = kHeaderSize; at + frameSize <= log.size(); at += frameSize) {
        const std::string_view header = log.substr(at, kFrameHeaderSize);
        const std::uint32_t page = bigEndian(header, 0);
        if (header.substr(8, 8) != salts || page == 0) break;
        sum.add(header.substr(0, 8));
        sum.add(log.substr(at + kFrameHeaderSize, pageSize));
        if (!sum.matches(header, 16)) break;
        frames.push_back({page, at + kFrameHeaderSize});
        if (const std::uint32_t pages = bigEndian(header, 4); pages != 0) {
            committed = frames.size();
            committedPages = pages;
        }
    }
    if (committed == 0) return result;

    // Every page of a database SQLite wrote is in the file or in the log, so a commit that
    // names more than both hold is not one SQLite wrote; it must not make us allocate it.
    const std::size_t size = static_cast<std::size_t>(committedPages) * pageSize;
    if (size > file.size() + log.size()) {
        result.outcome = ReplayedDatabase::Outcome::Unreadable;
        result.error = "the database is damaged (its write-ahead log names " + std::to_string(committedPages) +
                       " pages, more than the file and the log hold)";
        return result;
    }
    result.bytes.assign(file.substr(0, std::min(file.size(), size)));
    result.bytes.resize(size, '\0');
    for (std::size_t i = 0; i < committed; ++i) {
        const Frame& frame = frames[i];
        if (frame.page > committedPages) continue;
        std::copy_n(log.data() + frame.dataAt, pageSize,
                    result.bytes.data() + static_cast<std::size_t>(frame.page - 1) * pageSize);
    }
    if (result.bytes.size() < 100 || headerPageSize(result.bytes) != pageSize) {
        result.outcome = ReplayedDatabase::Outcome::Unreadable;
        result.error = "the database is damaged (its write-ahead log's pages are not the size of the file's)";
        result.bytes.clear();
        return result;
    }
    result.outcome = ReplayedDatabase::Outcome::Replayed;
    result.committedFrames = static_cast<std::uint32_t>(committed);
    return result;
}

}  // namespace platform::sqlite

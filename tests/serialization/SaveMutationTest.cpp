// Damaged save files: every truncation, byte flips everywhere, and every place a length,
// count or id could be set to an extreme. Each must read as a valid graph or fail with the
// clear error, never crash or hang, and never ask for much more memory than the file's size.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstddef>
#include <limits>

#include "platform/serialization/NrbfError.h"
#include "serialization/SampleFiles.h"
#include "state/DataStateCodec.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

namespace {

// Reading may use at most this many bytes of heap per byte of file, plus a constant.
constexpr std::size_t kBytesPerFileByte = 64;
constexpr std::size_t kFixedBytes = 64 * 1024;

// Adds up every allocation made while it runs (the allocator's hooks see them all).
class AllocationMeter {
public:
    static bool available() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        return installed;
#else
        return false;
#endif
    }
    void start() {
        bytes_ = 0;
        counting_ = true;
    }
    std::size_t stop() {
        counting_ = false;
        return bytes_;
    }

private:
    static void onMalloc(const volatile void*, std::size_t size) {
        if (counting_) bytes_ += size;
    }
    static void onFree(const volatile void*) {}
    static inline std::atomic<bool> counting_{false};
    static inline std::atomic<std::size_t> bytes_{0};
};

class Mutations {
public:
    explicit Mutations(std::string sample) : sample_(std::move(sample)) {}

    // Reads the bytes and checks the outcome; false once too many cases failed to go on.
    bool check(const std::vector<std::uint8_t>& bytes, const std::string& mutation, bool mustFail = false) {
        ++cases_;
        AllocationMeter meter;
        const bool metered = AllocationMeter::available();
        if (metered) meter.start();
        std::string failure;
        try {
            const DataState d = DataStateCodec::decode(bytes);
            const std::size_t used = metered ? meter.stop() : 0;
            checkMemory(used, bytes.size(), mutation);
            if (mustFail) failure = "read as valid";
            // A graph that reads must write and read back the same.
            else if (!(DataStateCodec::decode(DataStateCodec::encode(d)) == d)) failure = "does not round-trip";
            else ++valid_;
        } catch (const engine::NrbfError& e) {
            const std::size_t used = metered ? meter.stop() : 0;
            checkMemory(used, bytes.size(), mutation);
            if (e.offset() > bytes.size()) failure = "error offset past the end: " + std::string(e.what());
            if (e.reason().empty()) failure = "error without a reason";
        }
        if (!failure.empty()) fail(mutation + ": " + failure);
        return failures_ < 10;
    }

    void report() const {
        std::cout << "[ mutations ] " << sample_ << ": " << cases_ << " cases, " << valid_ << " still valid, worst heap use "
                  << worstRatio_ << " bytes per file byte (files of 256 bytes or more)\n";
    }

private:
    void checkMemory(std::size_t used, std::size_t size, const std::string& mutation) {
        // Below a few hundred bytes the fixed cost of a read dominates; the ratio means nothing.
        if (size >= 256) worstRatio_ = std::max(worstRatio_, static_cast<double>(used) / static_cast<double>(size));
        if (used > kBytesPerFileByte * size + kFixedBytes)
            fail(mutation + ": " + std::to_string(used) + " bytes of heap for a " + std::to_string(size) + "-byte file");
    }
    void fail(const std::string& what) {
        ++failures_;
        ADD_FAILURE() << sample_ << ", " << what;
    }

    std::string sample_;
    int cases_ = 0;
    int valid_ = 0;
    int failures_ = 0;
    double worstRatio_ = 0;
};

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

class SaveMutation : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveMutation, DamagedSampleReadsOrFailsClearly) {
    if (!AllocationMeter::available()) std::cout << "[ mutations ] heap use is measured in the sanitizer build only\n";
    const std::string& name = GetParam();
    const std::vector<std::uint8_t> original = sampleBytes(name);
    ASSERT_FALSE(original.empty()) << name;
    const auto n = static_cast<std::uint32_t>(original.size());
    Mutations m(name);
    ASSERT_TRUE(m.check(original, "unchanged"));

    for (std::size_t length = 0; length < original.size(); ++length) {
        const std::vector<std::uint8_t> cut(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(length));
        if (!m.check(cut, "cut to " + std::to_string(length), true)) return;
    }

    for (std::size_t at = 0; at < original.size(); ++at)
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            auto b = original;
            b[at] ^= mask;
            if (!m.check(b, "byte " + std::to_string(at) + " ^ " + std::to_string(mask))) return;
        }

    // Ids, counts, array lengths, sizes and null runs are 32-bit fields holding small
    // numbers: every place that reads as one gets the extremes. Lengths of texts are
    // 7-bit numbers of up to five bytes: every place gets the longest.
    const std::uint32_t extremes[] = {0, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x7FEFFFFFu, n, n + 1};
    for (std::size_t at = 0; at + 4 <= original.size(); ++at) {
        if (original[at + 2] != 0 || original[at + 3] != 0) continue;  // not a small number
        for (std::uint32_t v : extremes) {
            auto b = original;
            put32(b, at, v);
            if (!m.check(b, std::to_string(v) + " at " + std::to_string(at))) return;
        }
    }
    for (std::size_t at = 0; at + 5 <= original.size(); ++at) {
        auto b = original;
        const std::uint8_t longest[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};
        std::copy(std::begin(longest), std::end(longest), b.begin() + static_cast<std::ptrdiff_t>(at));
        if (!m.check(b, "longest text length at " + std::to_string(at))) return;
    }
    m.report();
}

// One test per sample, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Samples, SaveMutation, ::testing::ValuesIn(sampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id;
                             for (char c : info.param) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return id;
                         });

}  // namespace

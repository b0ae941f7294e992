/*
 * Checks which part of a memory block gets huge-page advice by reading back what the kernel
 * recorded. The fixture maps 32 MiB of anonymous memory, a test passes a piece of it to
 * adviseHugePages, and MappingsIn parses /proc/self/smaps for the mappings inside that range. This
 * works because the kernel splits a mapping where its flags change, so the advised piece appears
 * with its own begin and end.
 */
#include "engine/platform/HugePages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::uintptr_t kPage = 4096;

struct Mapping {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool hugePagesAdvised = false;
};

// The mappings of this process that lie in [begin, end), as the kernel reports them.
std::vector<Mapping> MappingsIn(std::uintptr_t begin, std::uintptr_t end) {
    std::vector<Mapping> found;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping current;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream fields(line);
        // A mapping's entry opens with its range, such as "7f00-7f10", in hexadecimal. Lines that
        // do not parse this way are attributes of the mapping last opened.
        if (fields >> std::hex >> from >> dash >> to && dash == '-') {
            current = Mapping{from, to, false};
            inside = from >= begin && to <= end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            // The "hg" flag marks memory advised for huge pages. The mapping is stored here, once
            // its flags are known, and not at its header line.
            current.hugePagesAdvised = line.find(" hg") != std::string::npos;
            found.push_back(current);
        }
    }
    return found;
}

class HugePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
            GTEST_SKIP() << "this kernel has no transparent huge pages";
        }
        void* mapped = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        m_base = static_cast<std::uint8_t*>(mapped);
    }
    void TearDown() override {
        // The pointer stays null when SetUp skips or the mapping fails, and then there is nothing
        // to unmap.
        if (m_base != nullptr) {
            munmap(m_base, kSize);
        }
    }

    std::uintptr_t Base() const { return reinterpret_cast<std::uintptr_t>(m_base); }

    static constexpr std::size_t kSize = 32 * kMiB;
    std::uint8_t* m_base = nullptr;
};

TEST_F(HugePagesTest, OnlyWholePagesInsideALargeBlockAreAdvised) {
    const std::size_t offset = 100;
    const std::size_t size = 8 * kMiB + 50;
    engine::adviseHugePages(m_base + offset, size);

    // The mapping starts on a page boundary, so offset 100 rounds up to 4096. The end, 100 +
    // 8388608 + 50 = 8388758, rounds down to 8388608, leaving out the partly covered last page.
    const std::uintptr_t firstWholePage = Base() + kPage;
    const std::uintptr_t pastLastWholePage = (Base() + offset + size) & ~(kPage - 1);
    // Without this flag the test would pass when no mapping was advised at all.
    bool sawAdvised = false;
    for (const Mapping& mapping : MappingsIn(Base(), Base() + kSize)) {
        if (mapping.hugePagesAdvised) {
            sawAdvised = true;
            EXPECT_EQ(mapping.begin, firstWholePage);
            EXPECT_EQ(mapping.end, pastLastWholePage);
        }
    }
    EXPECT_TRUE(sawAdvised);
}

TEST_F(HugePagesTest, SmallBlocksAndNoBlockAreLeftAlone) {
    // 2 MiB is too small to be advised, unlike the block of just over 8 MiB in the other test. The
    // null block is given a large size so that size alone cannot be why it is left alone.
    engine::adviseHugePages(m_base, 2 * kMiB);
    engine::adviseHugePages(nullptr, 16 * kMiB);
    for (const Mapping& mapping : MappingsIn(Base(), Base() + kSize)) {
        EXPECT_FALSE(mapping.hugePagesAdvised);
    }
}

}  // namespace

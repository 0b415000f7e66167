#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/ScriptHeap.h"
#include "support/Allocations.h"

namespace vorpel {
namespace {

/// A block filled with one byte, so that a block that another overlaps, or that loses bytes as it moves, shows.
struct Block {
    void* at = nullptr;
    size_t size = 0;
    unsigned char fill = 0;

    void Fill() const { std::memset(at, fill, size); }

    bool IsWhole() const {
        const auto* bytes = static_cast<const unsigned char*>(at);
        return std::all_of(bytes, bytes + size, [this](unsigned char byte) { return byte == fill; });
    }
};

// Sizes on both sides of a size class, and of the largest small block.
constexpr size_t sizes[] = {1, 15, 16, 17, 100, 255, 256, 257, 1000};

TEST(ScriptHeap, KeepsBlocksApartAndWholeAsTheyMoveAndAreFreed) {
    ScriptHeap heap;
    std::vector<Block> blocks;
    constexpr int rounds = 400;
    for (int round = 0; round < rounds; ++round) {
        for (const size_t size : sizes) {
            blocks.push_back({heap.Reallocate(nullptr, 0, size), size, static_cast<unsigned char>(blocks.size())});
            blocks.back().Fill();
        }
    }
    // Every block grows or shrinks: within its class, into another, and across the bound of small blocks.
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& block = blocks[i];
        const size_t size = sizes[(i * 7 + i / std::size(sizes)) % std::size(sizes)];
        block.at = heap.Reallocate(block.at, block.size, size);
        block.size = std::min(block.size, size);
        ASSERT_TRUE(block.IsWhole()) << i;
        block.size = size;
        block.Fill();
    }
    // Freeing every other block makes room that new blocks take.
    for (size_t i = 0; i < blocks.size(); i += 2) {
        heap.Reallocate(blocks[i].at, blocks[i].size, 0);
        blocks[i] = {heap.Reallocate(nullptr, 0, blocks[i].size), blocks[i].size, blocks[i].fill};
        blocks[i].Fill();
    }
    for (const Block& block : blocks) EXPECT_TRUE(block.IsWhole());
    for (const Block& block : blocks) heap.Reallocate(block.at, block.size, 0);
}

TEST(ScriptHeap, GivesBackTheChunksWhoseBlocksAreAllFree) {
    constexpr int count = 100000;
    constexpr size_t size = 48;
    ScriptHeap heap;
    std::vector<void*> blocks(count);
    const size_t before = LiveHeapBytes();
    for (void*& block : blocks) block = heap.Reallocate(nullptr, 0, size);
    EXPECT_GT(LiveHeapBytes(), before + count * size / 2);
    for (void* block : blocks) heap.Reallocate(block, size, 0);
    // One empty chunk stays for the next blocks of the size.
    EXPECT_LT(LiveHeapBytes(), before + 64 * 1024);
}

} // namespace
} // namespace vorpel

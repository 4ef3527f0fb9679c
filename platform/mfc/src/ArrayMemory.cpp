#include "mfc/ArrayMemory.h"

#include <array>
#include <new>
#include <utility>

#include <boost/pool/pool.hpp>

namespace cvmfc {
namespace {

constexpr std::size_t kStep = detail::kPooledStep;
constexpr std::size_t kPools = kPooledArrayBytes / kStep;
// A pool grows by blocks of at most this many bytes, so it holds little more than it has lent.
constexpr std::size_t kMaxBlockBytes = 64 * 1024;

// A pool's blocks start on a cache line, so a buffer of whole lines lies on as many lines.
struct LineAlignedBlocks {
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    static constexpr std::align_val_t kLine{64};
    static char* malloc(size_type bytes) { return static_cast<char*>(::operator new(bytes, kLine, std::nothrow)); }
    static void free(char* block) { ::operator delete(block, kLine); }
};

// A pool lends new chunks only; those given back are kept in the given lists.
class Pool : public boost::pool<LineAlignedBlocks> {
public:
    using boost::pool<LineAlignedBlocks>::pool;
    void* take() {
        void* chunk = malloc();
        if (!chunk) throw std::bad_alloc();
        return chunk;
    }
};

// The module and its host run on one thread, so the pools take no lock.
class PooledBuffers {
public:
    PooledBuffers() : m_pools(make(std::make_index_sequence<kPools>())) {}
    Pool& of(std::size_t bytes) { return m_pools[(bytes - 1) / kStep]; }

private:
    template <std::size_t... I>
    static std::array<Pool, kPools> make(std::index_sequence<I...>) {
        return {Pool((I + 1) * kStep, 32, kMaxBlockBytes / ((I + 1) * kStep))...};
    }
    std::array<Pool, kPools> m_pools;
};

// Made on first use and never destroyed, so arrays that outlive every other static (static
// arrays included) can still give their buffers back.
PooledBuffers* g_buffers = nullptr;

[[gnu::noinline]] PooledBuffers& MakeBuffers() {
    g_buffers = new PooledBuffers();
    return *g_buffers;
}

PooledBuffers& Buffers() { return g_buffers ? *g_buffers : MakeBuffers(); }

}  // namespace

namespace detail {

// Empty at load, before any static array takes a buffer.
void* g_givenBuffers[kPools] = {};

void* TakeNewPooledBuffer(std::size_t bytes) { return Buffers().of(bytes).take(); }

}  // namespace detail

}  // namespace cvmfc

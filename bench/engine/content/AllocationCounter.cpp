// Counts heap allocations for the benchmarks' "allocs" figures, and the bytes that new holds
// (as the allocator sized them) for their memory figures. Kept in its own file so no
// new-expression is compiled next to the replacement operators.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_liveBytes{0};

void Release(void* p) noexcept {
    if (p == nullptr) return;
    g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
long long LiveHeapBytes() { return g_liveBytes.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

#include "host/live_allocation_counter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TRIVO_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define TRIVO_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define TRIVO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TRIVO_THREAD_SANITIZER 1
#endif
#endif

#if defined(TRIVO_SANITIZER_ALLOCATOR)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's sanitizers have the hook but Debian ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
#endif
#endif

namespace trivo {
namespace {

// Static TLS of the program: reading it neither allocates nor locks.
__attribute__((tls_model("initial-exec"))) thread_local bool armed = false;
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> releases{0};

inline void CountAllocation() {
  if (armed) allocations.fetch_add(1, std::memory_order_relaxed);
}
inline void CountRelease(const void* pointer) {
  if (armed && pointer != nullptr) releases.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void ArmAllocationCounter() { armed = true; }
void DisarmAllocationCounter() { armed = false; }
std::uint64_t ArmedAllocations() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t ArmedReleases() { return releases.load(std::memory_order_relaxed); }

}  // namespace trivo

#if defined(TRIVO_SANITIZER_ALLOCATOR)

namespace {

void OnSanitizerAllocation(const volatile void*, std::size_t) { trivo::CountAllocation(); }
void OnSanitizerRelease(const volatile void* pointer) {
  trivo::CountRelease(const_cast<const void*>(pointer));
}

// Installed before main; the runtime calls the hooks for every allocation
// (but see below for ThreadSanitizer's aligned ones) and every release.
[[maybe_unused]] const int installedHooks =
    __sanitizer_install_malloc_and_free_hooks(&OnSanitizerAllocation, &OnSanitizerRelease);

}  // namespace

#if defined(TRIVO_THREAD_SANITIZER)
// ThreadSanitizer's runtime calls the allocation hook from malloc, calloc,
// realloc and operator new only; its aligned allocations reach the free hook
// alone. These count them, then go on to the runtime's own entries.
extern "C" {
int __interceptor_posix_memalign(void** result, std::size_t alignment, std::size_t size);
void* __interceptor_memalign(std::size_t alignment, std::size_t size);
void* __interceptor_aligned_alloc(std::size_t alignment, std::size_t size);

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __interceptor_posix_memalign(result, alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __interceptor_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __interceptor_aligned_alloc(alignment, size);
}
}
#endif

#else

// The C library's allocator under its own names (glibc exports them for
// programs that define malloc themselves).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) noexcept {
  trivo::CountAllocation();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
  trivo::CountAllocation();
  trivo::CountRelease(pointer);
  return __libc_realloc(pointer, size);
}

void free(void* pointer) noexcept {
  trivo::CountRelease(pointer);
  __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  trivo::CountAllocation();
  // EINVAL (22) for an alignment that is not a power of two times the
  // pointer size, ENOMEM (12) when nothing is left, as the C library does.
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;
  void* memory = __libc_memalign(alignment, size);
  if (memory == nullptr) return 12;
  *result = memory;
  return 0;
}
}

#endif

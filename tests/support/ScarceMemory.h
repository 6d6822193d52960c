#pragma once

#include <cstddef>
#include <cstdlib>
#include <limits>

#include <pugixml.hpp>

namespace fakes {

/// While it lives, the XML library is refused memory as a phone that runs short would refuse it: every block larger
/// than `largestBlock`, and every block at all once `blocks` have been given.
class ScarceMemory {
public:
    explicit ScarceMemory(std::size_t largestBlock, std::size_t blocks = std::numeric_limits<std::size_t>::max())
        : formerAllocate(pugi::get_memory_allocation_function()),
          formerDeallocate(pugi::get_memory_deallocation_function()) {
        largest = largestBlock;
        left = blocks;
        pugi::set_memory_management_functions(allocate, std::free);
    }
    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;

    ~ScarceMemory() { pugi::set_memory_management_functions(formerAllocate, formerDeallocate); }

private:
    static void* allocate(std::size_t size) {
        if (size > largest || left == 0) return nullptr;
        --left;
        return std::malloc(size);
    }

    static inline std::size_t largest = 0;
    static inline std::size_t left = 0;

    pugi::allocation_function formerAllocate;
    pugi::deallocation_function formerDeallocate;
};

}  // namespace fakes

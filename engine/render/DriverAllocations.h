#pragma once

namespace engine {

// While one lives, what the graphics driver allocates is left out of LeakSanitizer's report:
// drivers keep some of it for the whole run, or lose track of it when they unload. Costs
// nothing in builds without the sanitizer.
class DriverAllocations {
public:
    DriverAllocations();
    ~DriverAllocations();
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine

#pragma once

#include <sys/resource.h>

namespace testsupport {

// Lowers the process's file-size limit (as `ulimit -f` does) until the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_set = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_set = m_set && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        if (m_set) {
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
        }
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    bool m_set = false;
};

}  // namespace testsupport

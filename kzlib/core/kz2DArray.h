#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A width x height grid; cell (x, y) is entry x of row y, rows from 0 at the top.
// Cells live in one block in row order, so a whole row is contiguous.
template <typename T>
class kz2DArray {
public:
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;

    kz2DArray() = default;
    kz2DArray(int width, int height, const T& fill) { Init(width, height, fill); }
    ~kz2DArray() {
        m_width = 0;
        m_height = 0;
    }
    kz2DArray(const kz2DArray&) = default;
    kz2DArray& operator=(const kz2DArray&) = default;
    kz2DArray(kz2DArray&& other) noexcept { *this = std::move(other); }
    kz2DArray& operator=(kz2DArray&& other) noexcept {
        m_width = other.m_width;
        m_height = other.m_height;
        m_cells = std::move(other.m_cells);
        other.m_width = 0;
        other.m_height = 0;
        other.m_cells.clear();
        return *this;
    }

    // Rebuilds the grid at the new size with every cell set to fill. A negative size, which
    // only a damaged save can give, counts as 0.
    void Init(int width, int height, const T& fill) {
        m_width = width > 0 ? width : 0;
        m_height = height > 0 ? height : 0;
        m_cells.clear();
        if (m_width > 0 && m_height > 0) {
            m_cells.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill);
        }
        m_cells.shrink_to_fit();
    }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_cells.empty(); }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Unchecked: the caller keeps (x, y) inside the grid (IsInside).
    reference At(int x, int y) { return m_cells[_Index(x, y)]; }
    const_reference At(int x, int y) const { return m_cells[_Index(x, y)]; }

    bool operator==(const kz2DArray& other) const {
        return m_width == other.m_width && m_height == other.m_height && m_cells == other.m_cells;
    }

protected:
    // Derived records bind these to their saved fields; Init must follow any direct write.
    int m_width = 0;
    int m_height = 0;

private:
    std::size_t _Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x); }

    std::vector<T> m_cells;
};

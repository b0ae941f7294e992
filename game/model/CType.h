#pragma once

#include <cstdint>

// A cell type is the character code of its letter in the cells string, so a board state
// converts to and from text and saved integers without a table.
using CType = std::int32_t;

constexpr CType CT_NONE = -1;  // no type given; also the failure result of Cell::Combine
constexpr CType CT_EMPTY = '.';
constexpr CType CT_UNKNOWN = '?';
constexpr CType CT_LIGHT = '*';
constexpr CType CT_BLOCK = 'X';
constexpr CType CT_NOT_LIGHT = 'l';
constexpr CType CT_NOT_BLOCK = 'b';

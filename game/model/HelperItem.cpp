/*
 * Builds helper items from a cell, a position or a line; any line kind but 'R' becomes 'C'.
 */
#include "game/model/HelperItem.h"

#include "game/model/Cell.h"
#include "game/model/RC.h"

HelperItem::HelperItem(const Cell& cell) : kind(CELL), coords(cell.GetCoords()) {}

HelperItem::HelperItem(const Coords& coords_) : kind(CELL), coords(coords_) {}

HelperItem::HelperItem(const RC& rc) : kind(LINE), rcKind(rc.kind == 'R' ? 'R' : 'C'), rcIndex(rc.index) {}

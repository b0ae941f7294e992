#pragma once

#include <list>

#include "kzlib/content/kzContent.h"
#include "kzlib/core/kzSingleton.h"

// The registry of every content of the game, in insertion order. It does not own them.
class kzContents : public kzSingleton<kzContents> {
public:
    kzContents() : kzSingleton<kzContents>("multiple kzContents instances?") {}

    void Add(kzContent* content) { m_contents.push_back(content); }
    std::list<kzContent*>& GetList() { return m_contents; }

private:
    std::list<kzContent*> m_contents;
};

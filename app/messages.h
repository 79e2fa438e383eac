// The guidance-message table: numbered texts that every window copies into the drafting
// window's one-line guidance box. The index of a message is part of the interface.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr int Msg_Last = 470;   // entries 0..470; an entry not filled is the empty text

// Message_Table. Changeable at run time: the collar-drafting window rewrites entries 1..20.
extern std::string Msg_Table[Msg_Last + 1];

// Fills every entry of Msg_Table with its fixed text (the others become empty).
// Reads nothing; writes Msg_Table.
void Msg_Table_Build();

// Every character of the guidance messages (Msg_Table as it is now), each once, in pieces of at
// most `per_piece` characters: for their glyphs to be made before a tool first writes them.
std::vector<std::string> Msg_Table_Characters(std::size_t per_piece);

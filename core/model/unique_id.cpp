// Group-code digits: a permutation of 1..9 drawn slot by slot, as the pattern program always
// made them, from a generator reseeded from the clock on every call; a code that a part of the
// drawing carries, or that was drawn lately, is drawn again.
#include "core/model/unique_id.h"

#include <chrono>
#include <random>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// A group value of seven digits carries the five drawn digits in front of its two-digit
// fabric class; other values (0, hand-typed ones) carry no code.
constexpr float First_Code_Value = 1000000.0f;
constexpr float Past_Code_Value = 10000000.0f;
// Permutations of 1..9 give 15,120 different five-digit codes.
constexpr int Code_Count = 15120;

long Code_Of(float group) {
    if (group < First_Code_Value || group >= Past_Code_Value) return -1;
    return static_cast<long>(group) / 100;
}

// The codes drawn last. A window hands several new parts over at once, each given its code
// before any of them is on the drawing; two draws of one hand-over may meet (by chance, or
// because the clock read alike), and the two parts would then be one. 64 is more parts than any
// hand-over makes, and a small share of the 15,120 codes.
constexpr int Recent_Count = 64;
long recent[Recent_Count];
int recent_next = 0;

void Reset_Recent() {
    for (long& code : recent) code = -1;
    recent_next = 0;
}
const basic::Shared_State_Reset recent_reset{&Reset_Recent};

// The five digits are those of a part already on layer 1 or 2, or were drawn lately.
bool Code_In_Use(long code) {
    for (int layer = 1; layer <= 2; ++layer)
        for (int line = 1; line <= Line_Count[layer] && line <= Line_Capacity; ++line)
            if (Code_Of(Line_Group[layer][line]) == code) return true;
    for (long drawn : recent)
        if (drawn == code) return true;
    return false;
}

}  // namespace

namespace {
std::int64_t System_Clock_Reading() {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

std::function<std::int64_t()> id_clock = &System_Clock_Reading;

// A clock a test put in place goes with the rest of the shared state.
const basic::Shared_State_Reset clock_reset{[] { id_clock = &System_Clock_Reading; }};
}  // namespace

std::function<std::int64_t()>& Unique_Id_Clock() { return id_clock; }

void Unique_Id_Forget_Drawn() { Reset_Recent(); }

void New_Unique_Id() {
    const std::uint64_t reading = static_cast<std::uint64_t>(Unique_Id_Clock()());
    std::seed_seq seed{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32)};
    std::mt19937 generator(seed);
    // Rnd: a value in [0, 1) with 24 bits.
    auto rnd = [&generator] { return static_cast<double>(generator() >> 8) / 16777216.0; };

    // Every call reseeds from the clock, so the same reading gives the same first draw; a draw
    // whose digits a part of the drawing already carries is drawn again from the same
    // generator, since two parts with one code would be merged into one.
    for (int attempt = 1; attempt <= Code_Count; ++attempt) {
        bool taken[10] = {};
        for (int k = 1; k <= 9; ++k) Id_Digits[k] = 0;
        for (int k = 1; k <= 9; ++k) {
            // The value k goes to the r-th still free slot, r = 1 .. 10 - k.
            const int r = static_cast<int>(rnd() * (10 - k)) + 1;
            int free_seen = 0;
            for (int slot = 1; slot <= 9; ++slot) {
                if (taken[slot]) continue;
                if (++free_seen == r) {
                    taken[slot] = true;
                    Id_Digits[slot] = static_cast<std::int16_t>(k);
                    break;
                }
            }
        }
        long code = 0;
        for (int slot = 1; slot <= 5; ++slot) code = code * 10 + Id_Digits[slot];
        if (!Code_In_Use(code)) {
            recent[recent_next] = code;
            recent_next = (recent_next + 1) % Recent_Count;
            break;
        }
    }
    Group_Id.clear();
    for (int slot = 1; slot <= 5; ++slot) Group_Id += static_cast<char>('0' + Id_Digits[slot]);
}

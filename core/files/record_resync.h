// The whole records of a damaged stretch of a file: a record whose bytes are damaged, cut or
// counted wrong costs that record alone, and the records around it are found again where they
// lie. Shared by the binary readers (offsets are bytes) and the text readers (offsets are text
// lines).
//
// The stretch is split into records that pass the readers' check and runs of damage, the split
// that keeps the most records and then has the fewest runs. A run between two records is at
// least `least_run` long (the callers take half their shortest record): a shorter one means that
// a record beside it was read from a wrong offset (a point count one too small ends a record
// eight bytes or two text lines early, one too large ends it inside the next). Where keeping a record and passing over it keep as many, the
// record is passed over: a record that keeps no more than passing over it is one read across
// the damage. What may follow the last record is the caller's (Tail_Allowed).
//
// Costs 8 bytes an offset of the stretch and one look at each offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct Found_Record {
    std::size_t at, length;
};

class Record_Split {
public:
    // record_at(a): the length of a record that passes the check at offset a (0: none there), at
    // most `reach`. tail_allowed(a): whether a run from offset a to the end may follow a record
    // that ends at a (one of `least_run` or more always may).
    Record_Split(std::size_t size, std::size_t least_run, std::size_t reach,
                 const std::function<std::size_t(std::size_t)>& record_at,
                 const std::function<bool(std::size_t)>& tail_allowed = {});

    // The records of the best split of the stretch from `from` to its end, at most `most` of
    // them (the first ones); the runs of damage it passes over go to `runs`.
    std::vector<Found_Record> From(std::size_t from, std::size_t most, int* runs = nullptr) const;
    // The records of the best split that begins with the record at `at` (none when there is no
    // record there), at most `most`.
    std::vector<Found_Record> Chain_From(std::size_t at, std::size_t most, int* runs = nullptr) const;
    // How many records that split keeps (saturated at 65,535; 0: no record at `at`).
    int Chain_Length(std::size_t at) const { return at < size_ ? chain_[at] : 0; }

private:
    std::size_t size_;
    std::vector<std::uint16_t> length_;   // the record at each offset (0: none)
    std::vector<std::uint16_t> chain_;    // records of the best split beginning with it
    // After a record that ends at offset a: next_[a] == a, a record follows there; next_[a] == b
    // (a < b <= size), a run to b, then the record at b (b == size: the end).
    std::vector<std::uint32_t> next_;
};

// A whole drawing kept byte for byte: the layer tables (Tables_Snapshot) and what names and
// heads the drawing (Drawing_Kept), the one keep of the registry of working states
// (core/model/working_states.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

// What a view took at its start: every layer's line and item tables and the layer count, byte
// for byte, so that the view's end puts back the exact drawing whatever the view met.
class Tables_Snapshot {
public:
    Tables_Snapshot();
    ~Tables_Snapshot();
    void Take();
    bool Held() const { return held_; }
    // Lines of layer 1 the snapshot holds.
    int Lines() const;
    // Whether layer `layer`'s lines in the tables are exactly those taken.
    bool Same_Lines_As_Tables(int layer) const;
    // The tables back as taken; the snapshot stays held. False (nothing changed) when none was.
    bool Restore() const;
    void Drop() { held_ = false; }

private:
    struct Tables;
    // Every table from the tables into `t`, or back with `to_tables`.
    static void Copy(Tables& t, bool to_tables);
    std::unique_ptr<Tables> tables_;
    bool held_ = false;
};

// A whole drawing kept: every layer's tables byte for byte (Tables_Snapshot) and what names it
// and heads it (its file, its own file, its changed mark, the product number, the library folder
// and slot, the header entries). The registry's keep of every working state.
class Drawing_Kept {
public:
    Drawing_Kept();
    ~Drawing_Kept();
    // Keeps the drawing as it is now.
    void Take();
    bool Held() const { return tables_.Held(); }
    // Lines of layer 1 kept.
    int Lines() const { return tables_.Lines(); }
    // The kept drawing back into the tables and its names; the keep stays held. False (nothing
    // changed) when none was held. Nothing is drawn: the caller shows it.
    bool Restore() const;
    // The tables alone back (not the drawing's names).
    bool Restore_Tables() const { return tables_.Restore(); }
    // The header alone back, what reading another file's header changes: the header entries, the
    // product number and the layer count.
    bool Restore_Header() const;
    // Whether layer `layer`'s lines in the tables are exactly the kept ones.
    bool Same_Lines_As_Tables(int layer) const { return tables_.Same_Lines_As_Tables(layer); }
    void Drop();

private:
    Tables_Snapshot tables_;
    struct Names;
    std::unique_ptr<Names> names_;
};

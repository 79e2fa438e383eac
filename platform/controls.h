// The plain controls: label, text box, buttons, check and option boxes, frame, combo and list
// boxes, image, drive/folder/file lists. Each is constructed with its container:
//     platform::Label Lbl_ファイル名{this};      // on the window
//     platform::CheckBox Che_Grid1{&Frm基地};    // inside a frame
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace platform {

class Label : public Control {
public:
    explicit Label(Container* container);
    std::string Caption() const;
    void Caption(std::string_view value);
    // 0 left, 1 right, 2 centre.
    int Alignment() const;
    void Alignment(int value);
    bool AutoSize() const;
    void AutoSize(bool value);
    bool WordWrap() const;
    void WordWrap(bool value);
    // 0 transparent, 1 opaque.
    int BackStyle() const;
    void BackStyle(int value);
    int BorderStyle() const;
    void BorderStyle(int value);

private:
    int alignment_ = 0;
    bool auto_size_ = false;
    bool back_style_opaque_ = true;
};

class TextBox : public Control {
public:
    explicit TextBox(Container* container);
    std::string Text() const;
    void Text(std::string_view value);
    // Selection in characters.
    int SelStart() const;
    void SelStart(int value);
    int SelLength() const;
    void SelLength(int value);
    std::string SelText() const;
    void SelText(std::string_view value);
    bool Locked() const;
    void Locked(bool value);
    // 0 = no limit.
    int MaxLength() const;
    void MaxLength(int value);
    bool MultiLine() const;
    void MultiLine(bool value);
    int Alignment() const;
    void Alignment(int value);
    int BorderStyle() const;
    void BorderStyle(int value);
    // A guidance text: the program writes it and the user reads it. It never takes the
    // keyboard: no click, Tab or window activation gives it the focus, so nothing typed lands
    // in it.
    void Guidance();
    // Once the event loop comes round (nothing if the box is gone by then), lays `value` out
    // and draws it off the screen in the box's font, the box left as it is: the glyphs a text
    // shown for the first time needs are made then (a few tenths of a millisecond), not in the
    // step that changes the box to it.
    void Prepare_Text(std::string_view value);
    // The text handed to Prepare_Text last ("" for none).
    const std::string& Prepared_Text() const { return prepared_; }
    // The same while the program waits for the user (platform/idle_work.h): left undone when
    // the user acts first.
    void Prepare_Text_When_Idle(std::string_view value);
    // The characters the box's texts shown so far held for the first time, neither prepared
    // nor shown before: each one a glyph made by the step that showed it.
    int Glyph_Firsts() const;

    // Raised after every change of Text, by the user or by code.
    Event<> Change;

private:
    int max_length_ = 0;
    bool multi_line_ = false;
    int alignment_ = 0;
    std::string prepared_;
};

class CommandButton : public Control {
public:
    explicit CommandButton(Container* container);
    std::string Caption() const;
    void Caption(std::string_view value);
    void Picture(const platform::Picture& value);
    // Setting Value to true clicks the button.
    void Value(bool value);
    bool Default() const;
    void Default(bool value);
    bool Cancel() const;
    void Cancel(bool value);

private:
    bool cancel_ = false;
};

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CheckBox : public Control {
public:
    explicit CheckBox(Container* container);
    std::string Caption() const;
    void Caption(std::string_view value);
    // 0 unchecked, 1 checked, 2 grayed. Changing it by code raises Click, as a click does.
    int Value() const;
    void Value(int value);

private:
    int value_ = 0;
};

class OptionButton : public Control {
public:
    explicit OptionButton(Container* container);
    std::string Caption() const;
    void Caption(std::string_view value);
    // Setting true clears the other option buttons of the same container and raises Click.
    bool Value() const;
    void Value(bool value);
};

class Frame : public Control, public Container {
public:
    explicit Frame(Container* container);
    std::string Caption() const;
    void Caption(std::string_view value);
    int BorderStyle() const;
    void BorderStyle(int value);

    QWidget* Child_Host() override;
    Form& Owner_Form() override;
    double Child_X_To_Pixels(double x) const override;
    double Child_Y_To_Pixels(double y) const override;
    double Child_Width_To_Pixels(double w) const override;
    double Child_Height_To_Pixels(double h) const override;

private:
    std::string caption_;
    int border_style_ = 1;
};

// Lists shared by the combo box and the list box.
class List_Control : public Control {
public:
    virtual int ListCount() const;
    virtual std::string List(int index) const;
    void List(int index, std::string_view value);
    // -1 = nothing chosen. Setting it raises Click (also when code sets it).
    int ListIndex() const;
    void ListIndex(int value);
    // Appends, or inserts at index.
    void AddItem(std::string_view item);
    void AddItem(std::string_view item, int index);
    void RemoveItem(int index);
    void Clear();
    long ItemData(int index) const;
    void ItemData(int index, long value);
    int NewIndex() const;
    // The entry shown at the top; setting it scrolls a list box as far as its entries allow.
    int TopIndex() const;
    void TopIndex(int value);
    bool Sorted() const;
    void Sorted(bool value);

protected:
    List_Control(Container* container, QWidget* widget);
    virtual void Items_Changed() = 0;
    virtual void Selection_Changed() = 0;
    std::vector<std::string> items_;
    std::vector<long> item_data_;
    int list_index_ = -1;
    int new_index_ = -1;
    int top_index_ = 0;
    bool sorted_ = false;
    bool syncing_ = false;
    void Select(int value, bool raise_click);
};

// Combo box styles.
constexpr int vbComboDropdown = 0;
constexpr int vbComboSimple = 1;
constexpr int vbComboDropdownList = 2;

class ComboBox : public List_Control {
public:
    explicit ComboBox(Container* container);
    // The edit text; choosing an entry sets it to the entry.
    std::string Text() const;
    void Text(std::string_view value);
    int Style() const;
    void Style(int value);
    int SelStart() const;
    void SelStart(int value);
    int SelLength() const;
    void SelLength(int value);
    bool Locked() const;
    void Locked(bool value);

    Event<> Change;
    Event<> DropDown;

private:
    void Items_Changed() override;
    void Selection_Changed() override;
    bool locked_ = false;
};

class ListBox : public List_Control {
public:
    explicit ListBox(Container* container);
    // The chosen entry's text ("" when none).
    std::string Text() const;
    bool Selected(int index) const;
    void Selected(int index, bool value);
    // 0 single, 1 simple, 2 extended.
    int MultiSelect() const;
    void MultiSelect(int value);
    int SelCount() const;
    // Whether the vertical scroll bar shows: the entries need more height than the box has.
    bool Vertical_Scroll_Bar() const;

private:
    void Items_Changed() override;
    void Selection_Changed() override;
    int multi_select_ = 0;
};

// A picture that works as a button: the windows toggle its BorderStyle on press.
class Image : public Control {
public:
    explicit Image(Container* container);
    platform::Picture Picture() const;
    void Picture(const platform::Picture& value);
    bool Stretch() const;
    void Stretch(bool value);
    // 0 none, 1 fixed single.
    int BorderStyle() const;
    void BorderStyle(int value);
};

// Drive list: this system has one drive, the root "/".
class DriveListBox : public List_Control {
public:
    explicit DriveListBox(Container* container);
    std::string Drive() const;
    void Drive(std::string_view value);
    Event<> Change;

private:
    void Items_Changed() override;
    void Selection_Changed() override;
};

// Folder list of Path: its subfolders (the folder's own path is List(-1)).
class DirListBox : public List_Control {
public:
    explicit DirListBox(Container* container);
    std::string Path() const;
    void Path(std::string_view value);  // raises Change
    std::string List(int index) const override;
    using List_Control::List;
    Event<> Change;

private:
    void Items_Changed() override;
    void Selection_Changed() override;
    std::string path_;
};

// File list of Path filtered by Pattern ("*.tca", "*.jpg;*.bmp").
class FileListBox : public List_Control {
public:
    explicit FileListBox(Container* container);
    std::string Path() const;
    void Path(std::string_view value);
    std::string Pattern() const;
    void Pattern(std::string_view value);
    // The chosen file's name (no folder).
    std::string FileName() const;
    void FileName(std::string_view value);
    void Refresh_List();
    Event<> PathChange;
    Event<> PatternChange;

private:
    void Items_Changed() override;
    void Selection_Changed() override;
    std::string path_;
    std::string pattern_ = "*.*";
};

}  // namespace platform

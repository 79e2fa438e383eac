// Control arrays: Img(0) .. Img(3) share their handlers, which receive the element's index.
//     platform::Control_Array<platform::Image> Img{this, 0, 3};
//     Img.On(&platform::Image::MouseDown, this, &Form2::Img_MouseDown);
//     void Img_MouseDown(int Index, int Button, int Shift, float X, float Y);
//     Img(2).BorderStyle(1);   Img.Load(7);   Img.Unload(7);
//     platform::Control_Array<platform::Menu> m1{&Menu1, M1_Indices};   // sparse: 10, 20, 450 ...
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace platform {

template <class T>
class Control_Array {
public:
    // Elements first .. last exist from the start.
    template <class Parent>
    Control_Array(Parent* parent, int first, int last)
        : make_([parent]() { return std::make_unique<T>(parent); }) {
        for (int i = first; i <= last; ++i) Load(i);
    }
    // Only the listed elements exist from the start (a menu array numbered 10, 20, 450 ...).
    template <class Parent>
    Control_Array(Parent* parent, std::span<const int> indices)
        : make_([parent]() { return std::make_unique<T>(parent); }) {
        for (int i : indices) Load(i);
    }
    template <class Parent>
    explicit Control_Array(Parent* parent) : make_([parent]() { return std::make_unique<T>(parent); }) {}

    T& operator()(int index) { return At(index); }
    T& operator[](int index) { return At(index); }
    T& At(int index) {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array element " + std::to_string(index) + " not loaded");
        return *it->second;
    }
    bool Exists(int index) const { return items_.count(index) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    // Load Img(index): a new element wired like the others.
    T& Load(int index) {
        if (Exists(index)) return At(index);
        auto item = make_();
        item->Set_Index(index);
        T& ref = *item;
        items_[index] = std::move(item);
        for (auto& wire : wiring_) wire(ref, index);
        return ref;
    }
    void Unload(int index) { items_.erase(index); }

    // Wires an event of every element (present and future) to a handler that takes the index
    // first.
    template <class C, class... Args, class Owner, class Handler>
    void On(Event<Args...> C::*event, Owner* owner, Handler handler) {
        On(event, std::function<void(int, Args...)>([owner, handler](int index, Args... args) {
            (owner->*handler)(index, std::forward<Args>(args)...);
        }));
    }
    template <class C, class... Args>
    void On(Event<Args...> C::*event, std::type_identity_t<std::function<void(int, Args...)>> handler) {
        auto wire = [event, handler](T& item, int index) {
            (static_cast<C&>(item).*event) = [handler, index](Args... args) {
                handler(index, std::forward<Args>(args)...);
            };
        };
        for (auto& [index, item] : items_) wire(*item, index);
        wiring_.push_back(wire);
    }

    // Visits the elements in index order.
    template <class F>
    void For_Each(F f) {
        for (auto& [index, item] : items_) f(index, *item);
    }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::map<int, std::unique_ptr<T>> items_;
    std::vector<std::function<void(T&, int)>> wiring_;
};

}  // namespace platform

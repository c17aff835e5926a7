#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <typeindex>
#include <unordered_map>

// A window of the program. Each window exists once; touching it through
// Forms::get creates it and runs its load routine on the spot.
//
// The forms that replace one another are pages of the program window
// (ProgramWindow): made with SimForm::Page, shown in it and hidden from it.
// Every other window made with no parent belongs to the program window.
class SimForm : public QWidget
{
    Q_OBJECT
public:
    struct PageTag
    {
    };
    static constexpr PageTag Page{};

    explicit SimForm(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit SimForm(PageTag);

    // A page of the program window.
    bool isPage() const { return m_page; }

    void setVisible(bool visible) override;

    // The window's load routine; runs once per creation, after the instance
    // is already reachable through Forms::get (two windows touch each other
    // while loading).
    virtual void formLoad() {}

    // Asked before unloading; false keeps the window.
    virtual bool queryUnload() { return true; }

    // Runs when the window is unloaded, before it is destroyed.
    virtual void formUnload() {}

private:
    bool m_page = false;
};

class Forms
{
public:
    // The instance of T, created and loaded when it does not exist.
    template <class T> static T *get()
    {
        QPointer<SimForm> &slot = registry()[std::type_index(typeid(T))];
        if (!slot) {
            T *form = new T();
            slot = form;
            form->formLoad();
        }
        return static_cast<T *>(slot.data());
    }

    // True when T exists; never creates it.
    template <class T> static bool loaded()
    {
        auto it = registry().find(std::type_index(typeid(T)));
        return it != registry().end() && !it->second.isNull();
    }

    // The instance when it exists, else nullptr; never creates it.
    template <class T> static T *peek()
    {
        auto it = registry().find(std::type_index(typeid(T)));
        return it == registry().end() ? nullptr : static_cast<T *>(it->second.data());
    }

    // Unloads T: asks the window, runs its unload routine, hides it and
    // deletes it once control is back in the event loop. Returns false when
    // the window refused. Unloading a window that does not exist is a no-op.
    template <class T> static bool unload()
    {
        return unloadSlot(std::type_index(typeid(T)));
    }

    // A window closed by the window system goes as after its own close
    // button: unloaded, so that its next use starts afresh.
    template <class T> static void unloadOnClose(T *form, QEvent *event)
    {
        event->accept();
        if (peek<T>() == form)
            unload<T>();
    }

    // Unloads every window without asking (end of the program, tests).
    static void unloadAll();

private:
    static std::unordered_map<std::type_index, QPointer<SimForm>> &registry();
    static bool unloadSlot(std::type_index key);
};

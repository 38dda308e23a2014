#pragma once
// The kinds of views; each value is also the canvas sorting order a view of that kind opens at.
enum class ViewType : int {
    Base = -1,
    Window = 0,
    Panel = 20,
    Element = 40,
    Tips = 80,
    TopPanel = 150,
};

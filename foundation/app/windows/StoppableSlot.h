#pragma once

#include "ActionStop.h"
#include "Exception.h"
#include "FailedAction.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

// What a control shows, kept as its window last took it: a combo box's item, an option's or a
// check box's state (for an option, which one of its group is on), a spin box's value, a list's
// current row. A line edit keeps nothing: the text typed stays to be mended. What a stopped change
// puts back is what the control showed as the change began: kept here, as the window bases' gate
// sees the user begin a change or come into the control, and as each handled change ends, so a
// handler reached later (by a queued call, a timer) puts back the value before the change, and
// nothing is kept at the program's other events. A load made with the control's signals blocked
// tells no handler: the code that loads keeps the control here after it.
void KeepShown(QObject& control);
// Keeps control anew if it is kept and no handler runs (a message it shows moves the focus): the
// user comes into it, and may change it next.
void KeepShownIfKept(QObject& control);
// Shows again what KeepShown kept, telling no one: what the window holds did not change.
void ShowKept(QObject& control);

namespace StoppableDetail {
// Before a handler of a change of control: false when a handler before it stopped this same
// change (the control shows its kept value again), so that no later one takes the refused value.
// A change after the last one handled keeps what that one left as the value to put back.
bool BeginHandling(QObject& control);
// After it: the change taken so far, or, stopped, the control put back and the change refused.
void EndHandling(QObject& control, bool stopped);
// While one lives, a handler runs.
class Handling
{
public:
    Handling();
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};
} // namespace StoppableDetail

// Runs a handler of a change of control that the window bases' gate did not see start (the
// program's own change, a timer, a queued call): a stop in it ends here, in the program's code,
// and control shows again what the window holds; so does an error, told (TellFailed). False when
// it was stopped or failed.
template <typename Handler> bool RunHeld(QObject* control, Handler&& handler)
{
    const QPointer<QObject> held = control;
    if (held && !StoppableDetail::BeginHandling(*held))
        return false;
    try {
        const StoppableDetail::Handling handling;
        std::forward<Handler>(handler)();
    } catch (const TActionStop&) {
        if (held)
            StoppableDetail::EndHandling(*held, true);
        return false;
    } catch (const Exception& e) {
        if (held)
            StoppableDetail::EndHandling(*held, true);
        TellFailed(held, e);
        return false;
    }
    if (held)
        StoppableDetail::EndHandling(*held, false);
    return true;
}

namespace StoppableDetail {
// handler with the signal's arguments, or with none when it takes none: a function of its own,
// so that the call not taken depends on its types and is never made (clang checks a call in a
// branch not taken that depends on none).
template <typename Handler, typename... Args> void Call(Handler& handler, Args&&... args)
{
    if constexpr (std::is_invocable_v<Handler&, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}
} // namespace StoppableDetail

// The slot to connect to a signal of control (null: of no control, a timer's or a queued call's)
// instead of handler: a stop in handler never reaches the Qt code that emitted the signal. The
// handler takes the signal's arguments or none.
template <typename Handler> auto Stoppable(QObject* control, Handler handler)
{
    if (control)
        KeepShown(*control);
    return
        [held = QPointer<QObject>(control), handler = std::move(handler)](auto&&... args) mutable {
            RunHeld(held.data(),
                    [&] { StoppableDetail::Call(handler, std::forward<decltype(args)>(args)...); });
        };
}

// The same for a member function of object: it takes the signal's arguments, or none.
template <typename Object, typename Method>
requires std::is_member_function_pointer_v<Method>
auto Stoppable(QObject* control, Object* object, Method method)
{
    return Stoppable(
        control,
        [ object, method ](
            auto&&... args) requires std::is_invocable_v<Method, Object*, decltype(args)...> {
            std::invoke(method, object, std::forward<decltype(args)>(args)...);
        });
}

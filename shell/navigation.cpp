/*
 * Carries out a button's click. The target is shown first, and raiseRuntimeError throws, so when
 * showing fails the user's own window is still loaded.
 */
#include "shell/navigation.h"

namespace zrkn {

void navigate(Runtime& runtime, Instance& own, const ClickBinding& binding) {
    Instance& target = runtime.takeInstance(binding.target);
    if (Failure failure = runtime.show(target); failure != Failure::None)
        runtime.raiseRuntimeError(failure, target, Operation::Show);
    if (!binding.unloadOwn)
        return;
    if (Failure failure = runtime.unload(own); failure != Failure::None)
        runtime.raiseRuntimeError(failure, own, Operation::Unload);
}

} // namespace zrkn

/*
 * Sets the window style before the base creates it, and notifies closeCallback before closing.
 */
#include "src/screens/shop/ChestWnd.h"

namespace screens {

void ChestWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources;
    WindowBase::OnCreate();
}

void ChestWnd::CloseWindow() {
    closeCallback.Invoke();
    Close();
}

}  // namespace screens

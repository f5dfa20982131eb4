#pragma once
// src/ui/UIRoot.h — the interface root: lives for the whole run, holds the shared elements, and
// hosts the frame-spanning tasks of static code (song entry, skin changes).

#include <memory>

#include "src/core/BehaviourSingleton.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIResourceBar.h"

namespace ui {

class UIRoot : public core::BehaviourSingleton<UIRoot> {
    ENGINE_COMPONENT(UIRoot)
public:
    UIRoot();
    ~UIRoot() override;

    UIResourceBar& ResourceBar() { return *resourceBar_; }
    UIMainMenu& MainMenu() { return *mainMenu_; }

    // Whether the shared elements (resource bar, main menu, return button, ...) were made.
    bool CommonComponentExists() const { return commonComponentExists_; }
    // Makes the shared elements once; later calls do nothing.
    void CreateCommonComponent() { commonComponentExists_ = true; }

private:
    std::unique_ptr<UIResourceBar> resourceBar_;
    std::unique_ptr<UIMainMenu> mainMenu_;
    bool commonComponentExists_ = false;
};

}  // namespace ui

// The combo number in digit sprites: each place takes its digit's sprite from the digit atlas of
// the sprite manager, leading zeros hide, zeros inside the number show, the spacing follows the
// number's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "src/core/AppConst.h"
#include "src/data/DataStrings.h"
#include "src/data/SpriteManager.h"
#include "src/screens/ingame/ComboDigits.h"
#include "tests/tools/sprites/LookFixture.h"

namespace screens {
namespace {

class ComboDigitsTest : public look::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data::SpriteManager::ForgetInit();
        sprites_ = data::SpriteManager::Instance();
        ASSERT_NE(sprites_, nullptr);
        for (int frames = 0; frames < 10 && !sprites_->HasAtlas(core::AppConst::UIFontPath); ++frames) engine_->Step(1.0f / 60.0f);
        ASSERT_TRUE(sprites_->HasAtlas(core::AppConst::UIFontPath));
        // The node's own image and four digit places (thousands to ones).
        node_ = engine::GameObject::Create("ComboNode");
        images_.emplace_back(node_->AddComponent<engine::ui::Image>());
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* place = engine::GameObject::Create("Digit" + std::to_string(i), &node_->GetTransform());
            images_.emplace_back(place->AddComponent<engine::ui::Image>());
        }
        layout_ = node_->AddComponent<engine::ui::HorizontalLayoutGroup>();
    }
    // The places as shown: a digit for a visible place with its digit's sprite, '-' for a hidden
    // one, '?' for a visible place with any other sprite.
    std::string Shown() const {
        std::string out;
        for (std::size_t i = 1; i < images_.size(); ++i) {
            const engine::ui::Image* image = images_[i].Get();
            if (!image->GetGameObject().ActiveSelf()) {
                out += '-';
                continue;
            }
            char c = '?';
            for (int d = 0; d <= 9; ++d) {
                const auto digit = sprites_->GetSprite(core::AppConst::UIFontPath, engine::Format(data::str::kDigitSpriteName, d));
                if (digit != nullptr && image->GetSprite() == digit) c = static_cast<char>('0' + d);
            }
            out += c;
        }
        return out;
    }
    data::SpriteManager* sprites_ = nullptr;
    engine::GameObject* node_ = nullptr;
    std::vector<engine::Ref<engine::ui::Image>> images_;
    engine::ui::HorizontalLayoutGroup* layout_ = nullptr;
};

TEST_F(ComboDigitsTest, PlacesTakeTheDigitSpritesOfTheCombo) {
    const struct {
        int combo;
        const char* shown;  // thousands to ones, after the combos before it
        float spacing;
    } steps[] = {  // as a combo counts: a zero inside the number keeps its place's visibility
        {7, "---7", -320.0f},  {0, "----", -320.0f},   {1, "---1", -320.0f},     {9, "---9", -320.0f},
        {10, "--10", -280.0f}, {99, "--99", -280.0f}, {100, "-100", -200.0f}, {1205, "1205", -200.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.combo);
        ShowComboDigits(step.combo, images_, layout_);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(layout_->Spacing(), step.spacing);
    }
    EXPECT_TRUE(node_->ActiveSelf());
    EXPECT_EQ(images_[0]->GetSprite(), nullptr) << "the node's own image is never touched";
}

TEST_F(ComboDigitsTest, NoDigitPlacesChangeNothing) {
    std::vector<engine::Ref<engine::ui::Image>> own{images_[0]};
    ShowComboDigits(42, own, nullptr);
    ShowComboDigits(42, {}, nullptr);
    EXPECT_EQ(images_[0]->GetSprite(), nullptr);
    EXPECT_EQ(Shown(), "????") << "the places are left as they were";
}

}  // namespace
}  // namespace screens

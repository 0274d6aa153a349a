#pragma once
// Screenshot tests of the HUD and the banners: the generated data tree loaded the way the game loads it,
// the fixed drawables built on it, and renders into an 800 x 600 off-screen target (needs a display).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <functional>
#include <memory>

#include "core/assets.h"
#include "core/data_support.h"
#include "flow/drawables.h"
#include "platform/image.h"
#include "platform/target.h"
#include "platform/view.h"

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        tree_ = std::make_unique<data_support::TempTree>();
        loaded_ = data_support::RunDatagen(tree_->Data());
        if (!loaded_) return;
        data_support::ScopedCwd cwd(tree_->Game());
        InitGame();
        BuildFixedDrawables();
        for (int k = 0; k < 5; ++k) IconG[k].sprite.SetImage(BombIconIMG);
    }
    static void TearDownTestSuite() { tree_.reset(); }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        ASSERT_TRUE(loaded_) << "datagen did not produce a complete tree";
    }

    // What `draw` puts on a screen cleared to `background`, in screen coordinates.
    static std::unique_ptr<Image> Render(const std::function<void(DrawTarget&)>& draw,
                                         Color background = Color(0, 0, 0, 255)) {
        OffscreenTarget target(800, 600);
        target.SetView(View());
        target.Clear(background);
        draw(target);
        auto out = std::make_unique<Image>();
        target.Capture(*out);
        return out;
    }

    static bool Differs(const Image& a, const Image& b, unsigned x, unsigned y) {
        return !(a.GetPixel(x, y) == b.GetPixel(x, y));
    }
    // Whether any pixel differs inside the rectangle [left, right) x [top, bottom).
    static bool AnyDiff(const Image& a, const Image& b, unsigned left, unsigned top, unsigned right,
                        unsigned bottom) {
        for (unsigned y = top; y < bottom; ++y)
            for (unsigned x = left; x < right; ++x)
                if (Differs(a, b, x, y)) return true;
        return false;
    }
    // Whether any pixel differs outside the rectangle.
    static bool AnyDiffOutside(const Image& a, const Image& b, unsigned left, unsigned top, unsigned right,
                               unsigned bottom) {
        for (unsigned y = 0; y < a.GetHeight(); ++y)
            for (unsigned x = 0; x < a.GetWidth(); ++x)
                if ((x < left || x >= right || y < top || y >= bottom) && Differs(a, b, x, y)) return true;
        return false;
    }

    // The box around every differing pixel, as "left,top-right,bottom" (empty text when none differ).
    static std::string DiffBox(const Image& a, const Image& b) {
        unsigned l = a.GetWidth(), t = a.GetHeight(), r = 0, btm = 0;
        bool any = false;
        for (unsigned y = 0; y < a.GetHeight(); ++y)
            for (unsigned x = 0; x < a.GetWidth(); ++x)
                if (Differs(a, b, x, y)) {
                    any = true;
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x + 1);
                    btm = std::max(btm, y + 1);
                }
        if (!any) return "";
        return std::to_string(l) + "," + std::to_string(t) + "-" + std::to_string(r) + "," + std::to_string(btm);
    }

    static std::unique_ptr<data_support::TempTree> tree_;
    static bool loaded_;
};

inline std::unique_ptr<data_support::TempTree> ScreenTest::tree_;
inline bool ScreenTest::loaded_ = false;

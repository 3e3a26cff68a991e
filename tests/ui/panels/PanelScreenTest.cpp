/*
 * Runs Lua chunks against the panel manager, then checks scaling, rendered pixels, touches and
 * popup timing from C++. The fixture's register and display do the setup: display names each panel
 * after its registration, which is how World::Find can locate it here. Results come back through
 * Lua globals such as clicks and done, so a chunk has to run before its global is evaluated.
 */
#include "PanelTest.h"
#include "platform/scene/Screen.h"
#include "support/pixels/Pixels.h"
#include "support/touch/Touches.h"
#include "ui/adaptation/CanvasAdapter.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;

TEST_F(PanelTest, PhoneShapesMatchAndAllOthersExpand) {
    // Marks rows where the adaptive type must be Expand. The scaler's match value is not compared
    // there, and -1 cannot be mistaken for the 0 or 1 of the other rows.
    constexpr float kExpand = -1;
    // Rows sit on both sides of the limits: at a height of 1000, widths 400 and 600 match while
    // 399 and 601 expand, and 2500 matches while 2501 expands.
    const std::tuple<int, int, float> screens[] = {
        {1080, 1920, 0}, {400, 1000, 0},  {600, 1000, 0},        {601, 1000, kExpand}, {399, 1000, kExpand},
        {1600, 1000, 1}, {2500, 1000, 1}, {2501, 1000, kExpand}, {1024, 768, kExpand}, {900, 900, kExpand},
    };
    const auto scaler = World::Find("FaceRoot")->GetComponent<CanvasScaler>();
    for (const auto& [width, height, match] : screens) {
        Screen::SetSize(width, height);
        StepFrames();
        const bool expands = CanvasAdapter::Instance->AdaptiveType == AdaptiveType::Expand;
        EXPECT_EQ(expands ? kExpand : scaler->matchWidthOrHeight, match) << width << "x" << height;
        EXPECT_EQ(World::Find("PanelRoot")->Transform().SizeDelta(), expands ? Vec2(1080, 1920) : Vec2(0));
    }
}

TEST_F(PanelTest, ADialogDimsThePageBeneathItAndTakesItsTouches) {
    // The page is displayed before the dialog and so lies beneath it. Both listeners append to one
    // string, which records the order of clicks as well as their number.
    Run(R"(register('page', {level = LevelType.Normal})
           register('dialog', {template = 'Dialog', dim = true})
           clicks = ''
           for _, name in ipairs {'page', 'dialog'} do
               display(name).owner:GetComponent('Button').onClick:AddListener(function() clicks = clicks .. name end)
           end)");
    // The page is white, so 51 means that dimming leaves a fifth of 255.
    const auto dimmed = IsColor(51, 51, 51);

    Screen::SetSafeArea(Rect{0, 60, 1080, 1760});
    const Pixels phone = RenderFrame().Save("dialog-phone");
    EXPECT_THAT(phone.At(540, 59), IsColor(0, 0, 0));
    EXPECT_THAT(phone.At(540, 61), dimmed);
    // The dialog is 800 wide, centred in 1080, so it spans x 140 to 940; 150 lies inside it but
    // left of the 700 wide label, which starts at 190.
    EXPECT_THAT(phone.At(150, 700), IsColor(0, 0, 255));
    EXPECT_GT(phone.Count(IsColor(255, 255, 0)), 5000);

    Screen::SetSize(1024, 768);
    const Pixels tablet = RenderFrame().Save("dialog-tablet");
    // The scale is 768 / 1920 = 0.4, making the page 1080 * 0.4 = 432 wide with (1024 - 432) / 2 =
    // 296 pixels on either side. Columns 294 and 298 straddle that edge.
    EXPECT_THAT(tablet.At(294, 10), IsColor(0, 0, 0));
    EXPECT_THAT(tablet.At(298, 10), dimmed);
    EXPECT_GT(tablet.Count(IsColor(255, 255, 0)), 800);

    Tap({512, 384});
    // This point is outside the dialog but over the page, which must not hear the tap until the
    // dialog is closed.
    Tap({512, 10});
    EXPECT_EQ(Eval<std::string>("clicks"), "dialog");
    Run("faces:Close('dialog')");
    Tap({512, 10});
    EXPECT_EQ(Eval<std::string>("clicks"), "dialogpage");
}

TEST_F(PanelTest, PopupsStartAwayAndArriveInAQuarterOfASecond) {
    // A square screen expands, which makes the panel root 1080 by 1920; sliding panels start
    // exactly one such width or height away.
    Screen::SetSize(1000, 1000);
    StepFrames();
    const std::tuple<const char*, Vec3, float> popups[] = {
        {"MinToMax", {0, 0, 0}, 0.1f},    {"MaxToMin", {0, 0, 0}, 3},       {"LeftToRight", {-1080, 0, 0}, 1},
        {"RightToLeft", {1080, 0, 0}, 1}, {"TopToBottom", {0, 1920, 0}, 1}, {"BottomToTop", {0, -1920, 0}, 1},
    };
    for (const auto& [name, position, scale] : popups) {
        SetGlobal("name", name);
        Run("register(name, {popup = PopupType[name]}) done = false "
            "FacePopup():MakeFace(display(name), function() done = true end)");
        const RectTransform& panel = World::Find(name)->Transform();
        EXPECT_TRUE(panel.LocalPosition() == position && panel.LocalScale() == Vec3(scale)) << name;
        // Stops one frame short of the quarter second, so the next step must be the one that
        // finishes the movement and calls back.
        StepSeconds(0.25f - kFrameSeconds);
        EXPECT_FALSE(Eval<bool>("done"));
        StepFrames();
        EXPECT_TRUE(Eval<bool>("done") && panel.LocalPosition() == Vec3(0) && panel.LocalScale() == Vec3(1))
            << name;
    }
}

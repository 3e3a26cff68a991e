/*
 * Lets a script build a canvas with a sprite image, a raw image and a shader-drawn image, then
 * renders frames and checks pixels at places worked out from the layout.
 */
#include "platform/assets/Shader.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Screen.h"
#include "support/lua/LuaTest.h"
#include "support/pixels/Pixels.h"

namespace {

using namespace engine;
using namespace test;

using GraphicsBindingsTest = LuaTest;

TEST_F(GraphicsBindingsTest, AScriptPutsTogetherWhatIsDrawn) {
    Screen::SetSize(200, 100);
    SetGlobal("yellow", std::make_shared<Texture>("Yellow", Picture{1, 1, {255, 255, 0, 255}}));
    SetGlobal("tinted",
              std::make_shared<Shader>("Tinted", "uniform vec4 _Tint; void main() { fragColor = _Tint; }"));
    // Expand takes the smaller ratio, min(200 / 50, 100 / 50) = 2, so 10 units are 20 pixels and
    // an offset of -20 puts the first centre at 100 - 40 = 60.
    Run(R"(
        local root = Engine.SceneObject('Root')
        local canvas, scaler = root:AddComponent('Canvas'), root:AddComponent('CanvasScaler')
        scaler.scaleMode = Engine.ScaleMode.ScaleWithScreenSize
        scaler.screenMatchMode = Engine.ScreenMatchMode.Expand
        scaler.referenceResolution = {50, 50}
        assert(canvas.scaleFactor == 2)

        local function add(type, x)
            local object = Engine.SceneObject(type, root.transform)
            object.transform.sizeDelta = {10, 10}
            object.transform.anchoredPosition = {x, 0}
            return object:AddComponent(type)
        end
        image = add('Image', -20)
        image.sprite = Engine.Sprite(yellow)
        image.color = {1, 0, 1, 1}
        add('RawImage', 0).texture = yellow
        local shaded = add('Image', 20)
        shaded.material = Engine.Material('Blue', tinted)
        shaded.material:SetColor('_Tint', {0, 0, 1, 1})
        assert(image.canvas == canvas and image.sprite.texture == yellow))");

    const Pixels pixels = RenderFrame();
    // The sprite's colour is multiplied by the image's: yellow times magenta leaves red.
    EXPECT_EQ(pixels.Count(IsColor(255, 0, 0)), 20 * 20);
    EXPECT_THAT(pixels.At(100, 50), IsColor(255, 255, 0));
    EXPECT_THAT(pixels.At(140, 50), IsColor(0, 0, 255));

    Run("image.sprite = nil");
    // Without a sprite the image is filled with its own colour, magenta.
    EXPECT_THAT(RenderFrame().At(60, 50), IsColor(255, 0, 255));
}

}  // namespace

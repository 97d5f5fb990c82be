// Where the window's controls lie, in window pixels, and the mask picture's point under them.
#pragma once

namespace nerav::designer {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kWindowWidth = 940;
inline constexpr int kWindowHeight = 590;

inline constexpr Box kCanvasBox{8, 8, 924, 574};             // 动画框1
inline constexpr Box kLeftAlignBox{78, 253, 16, 16};         // 选择_左对齐
inline constexpr Box kRightAlignBox{184, 253, 16, 16};       // 选择_右对齐
inline constexpr Box kCentreAlignBox{290, 253, 16, 16};      // 选择_中对齐
inline constexpr Box kLeftStretchBox{113, 302, 83, 16};      // 裁切_左
inline constexpr Box kRightStretchBox{113, 326, 83, 16};     // 裁切_右
inline constexpr Box kDarkToneBox{77, 375, 16, 16};          // 选择_深色
inline constexpr Box kLightToneBox{184, 375, 16, 16};        // 选择_浅色
inline constexpr Box kPreviewButtonBox{72, 412, 176, 21};    // 超级按钮2
inline constexpr Box kGenerateButtonBox{280, 464, 144, 24};  // 超级按钮1
inline constexpr Box kThemeNameBox{151, 498, 79, 16};        // 编辑框3
inline constexpr Box kAboutButtonBox{749, 136, 176, 21};     // 超级按钮3

// The same box in the coordinates of the mask picture, whose origin lies at the canvas's.
constexpr Box OnMask(Box box) {
  return {box.left - kCanvasBox.left, box.top - kCanvasBox.top, box.width, box.height};
}

}  // namespace nerav::designer

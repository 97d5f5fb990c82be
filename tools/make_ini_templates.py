#!/usr/bin/env python3
# Writes the two overlay.ini templates (light and dark) as GBK text with CR LF line ends and no
# line end after the last line. Rerun after changing a line: python3 tools/make_ini_templates.py
import pathlib

COMMON_HEAD = ["[theme]", "", "overlay = 0", "overlay_stretch_left = 0",
               "overlay_stretch_right = 0", ""]

# Lines 7 to 37: (comment, key, light value, dark value) gives a comment line and its key line;
# a pair (light text, dark text) is one separator line.
BODY = [
    ("#主框架标题栏激活时文字颜色", "frame_border_title_activate_color", "#000000", "#ffffff"),
    ("#主框架标题非激活状态下文字颜色", "frame_border_title_deactivate_color", "#000000", "#006392"),
    ("", ""),
    ("#工具栏分割细线的颜色", "toolbar_seperator_color", "#ccffcc", "#006392"),
    ("#工具栏的文字颜色", "toolbar_text_color", "#000000", "#ffffff"),
    ("#工具栏的文字颜色（鼠标hover时）", "toolbar_text_Hover_color", "#000000", "#000000"),
    ("", " "),
    ("#地址栏输入文字颜色", "address_bar_input_text_color", "#000000", "#000000"),
    ("#地址栏输入文字颜色（域名部分）", "address_bar_input_text_domain_color", "#000000", "#000000"),
    ("#地址栏提示文字颜色", "address_bar_tip_text_color", "#ccffcc", "#006392"),
    ("", " "),
    ("#搜索栏输入文字颜色", "search_bar_input_text_color", "#000000", "#000000"),
    ("#搜索栏提示文字颜色", "search_bar_tip_text_color", "#AAAAAA", "#006392"),
    ("", " "),
    ("#标签栏上的文字颜色", "tabbar_text_color", "#003300", "#006392"),
    ("#标签栏上的文字（当前标签）颜色", "tabbar_text_current_color", "#002101", "#000000"),
    ("", ""),
    ("#状态栏上的文字颜色", "statusbar_text_color", "#000000", "#ffffff"),
]

SIZES = {"light": 909, "dark": 912}


def lines(tone):
    out = list(COMMON_HEAD)
    for entry in BODY:
        if len(entry) == 2:
            out.append(entry[0] if tone == "light" else entry[1])
        else:
            comment, key, light, dark = entry
            out += [comment, f"{key} = {light if tone == 'light' else dark}"]
    return out


def main():
    assets = pathlib.Path(__file__).resolve().parent.parent / "designer" / "assets"
    for tone, size in SIZES.items():
        text = lines(tone)
        assert len(text) == 37, (tone, len(text))
        data = "\r\n".join(text).encode("gbk")
        assert len(data) == size, (tone, len(data))
        (assets / f"overlay_{tone}.ini").write_bytes(data)


if __name__ == "__main__":
    main()

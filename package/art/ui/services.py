"""What the settings, help, feedback, support chat and account forms need beyond the kit."""

from art.ui import buttons, panels
from art.ui.chat import answer_button
from art.ui.glyphs import glyph
from art.ui.style import COLORS, INK, button, candy, shaded
from paint import circle, darker, picture, rect, vertical


def switch_track(c, paint):
    c.inner_shadow(panels.gold_frame(c, rect(2, 4, c.width - 4, c.height - 8, 22), 3, paint))


def switch_state(c, text, outline):
    c.text(text, c.width / 2, c.height / 2, 24, outline=outline)


picture("module/common/Xuanback.png", 150, 52, shaded(COLORS["green"]))(switch_track)
picture("module/common/guabiback.png", 150, 52, vertical("#1b2f58", "#44608f"))(switch_track)
# Each is named after what the next touch does, and shows the present state.
picture("module/sysset/off.png", 70, 36, "ON", "#14500a")(switch_state)
picture("module/sysset/ON.png", 70, 36, "OFF", INK)(switch_state)

picture("module/common/xiala.png", 104, 104, "down", "yellow")(buttons.round_button)


@picture("module/common/box02.9.png", 72, 72)
def writing_sheet(c):
    """White, for black text."""
    sheet = rect(1, 1, c.width - 2, c.height - 2, 11)
    c.fill(sheet, vertical("#f1f8ff", "#fff"))
    c.inner_shadow(sheet, "#1c4f9a70", 2.5, 1.5)


picture("dialog/common/box02.9.png", 72, 72)(writing_sheet)


def report_type(c, text, chosen):
    """A radio button with its title."""
    pill = rect(3, 4, c.width - 6, c.height - 10, 25)
    c.shadow(pill, blur=1.2, dy=2)
    candy(c, pill, COLORS["green"] if chosen else "#1c62bd", 2, 1.5, 0.4 if chosen else 0.1)
    c.inner_shadow(panels.gold_frame(c, circle(29, 29, 15), 2.5, vertical("#062257", "#0f438f")))
    if chosen:
        glyph(c, "check", 31, 27, 26, "#14500a")
    c.text(text, 110, 29, 22, outline="#14500a" if chosen else INK)


for _text, _plain, _chosen in (
    ("Bug", "bug1", "bug2"),
    ("Purchase", "chongzhi", "chongzhi1"),
    ("Exchange", "duihuan1", "duihuan2"),
    ("Idea", "jianyi", "jianyi2"),
    ("Other", "qita", "qita2"),
):
    picture(f"module/fankui/{_plain}.png", 184, 60, _text, False)(report_type)
    picture(f"module/fankui/{_chosen}.png", 184, 60, _text, True)(report_type)


@picture("games/CustomerService/water.png", 16, 256)
def water(c):
    c.fill(c.all, vertical("#27b4ee", (0.5, "#1478d0"), "#0b3f92"))


@picture("games/CustomerService/rim.png", 72, 72)
def input_rim(c):
    c.fill(rect(1, 1, c.width - 2, c.height - 2, 13).rim(3), vertical("#ffe985", "#e8920f"))


picture("tools/RegisterBg.png", 320, 270)(panels.small_panel)
button("tools/regcancelbtn", 124, 48, "Cancel", "orange")(answer_button)
button("tools/regokbtn", 124, 48, "Sign up", "green")(answer_button)


def start_button(c, color):
    buttons.slab(c, color, 30)
    c.text("Start", c.width / 2, c.height / 2 - 6, 52, outline=darker(color, 0.66))


picture("loginscene/starMenuButton01.png", 300, 112, COLORS["yellow"])(start_button)
picture("loginscene/starMenuButton02.png", 300, 112, COLORS["orange"])(start_button)

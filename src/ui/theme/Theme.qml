pragma Singleton
import QtQuick

// Every colour, font and size of the game. Sizes are design pixels of the 1280x720 canvas.
QtObject {
    // Screen pixels to a design pixel. The window sets it, so that pictures are rasterised sharply.
    property real pixelRatio: 1

    readonly property int designWidth: 1280
    readonly property int designHeight: 720

    readonly property color night: "#1A0B22"
    readonly property color plum: "#3A1240"
    readonly property color panel: "#2A1433"
    readonly property color panelLight: "#41204D"
    readonly property color well: "#190A20"
    readonly property color line: "#5E3A6B"
    readonly property color scrim: "#C00C0411"
    readonly property color shadow: "#66000000"

    readonly property color gold: "#F2C14E"
    readonly property color goldLight: "#FFE9A6"
    readonly property color goldDark: "#A9772A"
    readonly property color ivory: "#FFF6E5"
    readonly property color muted: "#BFA6C7"
    readonly property color ink: "#3A1D08"
    readonly property color green: "#2FA866"
    readonly property color red: "#D8434E"
    readonly property color blue: "#3B82D6"
    // Green and red, lightened to read as text on a panel.
    readonly property color good: "#6FE0A0"
    readonly property color bad: "#FF8A8F"

    // Each felt from its pool of light to its rim.
    readonly property var felts: ({
        teenPatti: { light: "#1F9D66", base: "#0F6B45", dark: "#073D29" },
        variation: { light: "#8350C9", base: "#56299A", dark: "#2E135A" },
        poker: { light: "#2F7FD0", base: "#17529B", dark: "#0B2B58" },
        pokerPatti: { light: "#B13554", base: "#7E1B38", dark: "#470C1F" },
        battle: { light: "#1BA3A6", base: "#0C6E76", dark: "#063D45" }
    })

    // The kinds of button: the face's gradient, its rim, the lip under it and the text on it.
    readonly property var faces: ({
        gold: { top: "#FFE591", bottom: "#E5A02C", rim: "#FFF0BE", lip: "#8A5513", text: ink },
        green: { top: "#43C27F", bottom: "#1B8049", rim: "#86E3B0", lip: "#0D4A2A", text: ivory },
        red: { top: "#EC6169", bottom: "#B02835", rim: "#FF9FA3", lip: "#66131D", text: ivory },
        blue: { top: "#559CEC", bottom: "#245DB0", rim: "#9CC8FA", lip: "#133367", text: ivory },
        plain: { top: "#5E2F6F", bottom: "#371945", rim: "#B98F4A", lip: "#15071B", text: ivory },
        disabled: { top: "#4A3B52", bottom: "#392C41", rim: "#5C4D65", lip: "#1B1220", text: "#9D8FA5" }
    })

    // Hindi and emoji come from the fallbacks that InstallFontFallbacks() gives these families.
    readonly property string bodyFont: "Noto Sans"
    readonly property string titleFont: "Noto Serif Display"
    readonly property string emojiFont: "Noto Color Emoji"

    readonly property int smallSize: 20
    readonly property int bodySize: 24
    readonly property int headingSize: 28
    readonly property int titleSize: 36

    readonly property int touch: 64
    readonly property int gap: 16
    readonly property int radius: 16
    readonly property int motionMs: 240

    // The colour of a label's tone, or `fallback` where it has none.
    function toneColor(tone, fallback) {
        switch (tone) {
        case "good": return good
        case "bad": return bad
        case "gold": return gold
        case "muted": return muted
        default: return fallback
        }
    }
}

/*
 * Builds small QML scenes from the real controls, works them with clicks and keys, and compares
 * what the items and their C++ models hold. Load wraps a test's fragment in an item that fills the
 * window, Eval reads or changes that scene by a script expression, and Tap and Type send input
 * through the window, so focus and stacking count as they do for a player. Popups and flights move
 * with the manual clock, so a test has to advance it before it can see them finish.
 */
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <private/qqmlcomponent_p.h>

#include "platform/engine/View.h"
#include "ui/motion/Flights.h"
#include "ui/motion/Panels.h"

namespace velmora {
namespace {

/// Shows a piece of QML in a window, with real widgets as its models and real input. Any QML warning fails the test.
class ControlsTest : public testing::Test {
 protected:
  ControlsTest() {
    qml.addImportPath("qrc:/qt/qml");
    // Connected before anything is loaded, so that warnings from loading count as well as those
    // from later bindings.
    QObject::connect(&qml, &QQmlEngine::warnings,
                     [](const QList<QQmlError>& errors) { ADD_FAILURE() << errors[0].toString().toStdString(); });
    // QML gets plain pointers to these members and does not own them.
    qml.rootContext()->setContextProperties({Named("label", label), Named("input", input), Named("slider", slider),
                                             Named("toggle", toggle), Named("popup", popup),
                                             Named("flights", flights)});
    window.resize(1280, 720);
    window.show();
  }

  static QQmlContext::PropertyPair Named(const char* name, QObject& object) {
    return {name, QVariant::fromValue(&object)};
  }

  void Load(const QByteArray& body) {
    QQmlComponent component(&qml);
    // With bound components a delegate can use the ids around it but gets its index only through a
    // required property, which is why the fragments declare one.
    component.setData(
        "pragma ComponentBehavior: Bound\nimport QtQuick\nimport Velmora.Ui\nItem { width: 1280; height: 720\n" + body +
            "\n}",
        {});
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    // create() returns null if the fragment has an error. Throwing ends the test here with the
    // reason, before a later line uses the missing root.
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    root->setParentItem(window.contentItem());
    // Keys reach a field only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The root item is the scope, so a test can name the ids and the root's own properties directly,
  // also to assign to them.
  QVariant Eval(const char* code) { return QQmlExpression(qmlContext(root.get()), root.get(), code).evaluate(); }
  std::string Text(const char* code) { return Eval(code).toString().toStdString(); }
  void Tap(int x, int y) { QTest::mouseClick(&window, Qt::LeftButton, {}, {x, y}); }
  void Type(std::string_view keys) {
    for (const char key : keys) QTest::keyClick(&window, key);
  }

  ManualClock clock;
  Engine engine{clock};
  Label label;
  Input input{4};
  Slider slider;
  Toggle toggle;
  PopupPanel popup;
  Flights flights;
  QQmlEngine qml;
  QQuickWindow window;
  // Members are destroyed in reverse order: the items go first, then the window and the QML
  // engine, and the models they point to last.
  std::unique_ptr<QQuickItem> root;
};

TEST_F(ControlsTest, EveryControlLoadsWithoutAWarning) {
  // These are left out because an empty element is not enough to create them.
  const QStringList needMore = {"Theme",         "Words",     "OpenPopups",     "FlightAnchors",
                                "LocalizedText", "NameField", "ScrollIndicator"};
  QByteArray all;
  for (QDirIterator files(":/qt/qml/Velmora/Ui", {"*.qml"}); files.hasNext();) {
    const QString name = files.nextFileInfo().baseName();
    if (!needMore.contains(name)) all += name.toUtf8() + " {}\n";
  }
  // Guards against an empty listing, with which the test would pass without loading any control.
  ASSERT_TRUE(all.contains("GamePopup"));
  // The repeater adds cards with the ids from -1 to 53.
  Load(all +
       "Repeater { model: 55; PlayingCard { required property int index; cardId: index - 1; joker: true; highlighted: "
       "true } }");
}

TEST_F(ControlsTest, AModelsTextWinsWhileItHasOneAndStaysPlain) {
  Load("property string own: 'own'; GameLabel { id: it; model: label; text: parent.own; maxWidth: 200 }");
  EXPECT_EQ(Text("it.text"), "own");
  label.SetText("<img src='nowhere'> and far too long a name to fit");
  // The model's text hides this change for now. The binding still follows it, so the new value
  // appears once the model has no text.
  Eval("own = 'changed'");
  EXPECT_EQ(Text("it.text"), label.Text());
  EXPECT_TRUE(Eval("it.truncated && it.contentWidth <= 200").toBool());
  label.SetText("");
  EXPECT_EQ(Text("it.text"), "changed");
}

TEST_F(ControlsTest, ALabelThatSizesItselfLeavesNothingBehindWhenItGoes) {
  // Every living label holds the compiled file, so the count of holders tells whether any is left over.
  QQmlComponent labels(&qml, QUrl("qrc:/qt/qml/Velmora/Ui/GameLabel.qml"));
  const auto& file = QQmlComponentPrivate::get(&labels)->compilationUnit;
  ASSERT_TRUE(file);
  // As a tag or a chip is made: a box that follows its label, which follows its text.
  Load(
      "Repeater { id: tags; model: 0; Item { width: tag.width + 20; height: tag.height; required property int index\n"
      "  GameLabel { id: tag; text: 'Asha ' + parent.index; maxWidth: parent.index % 2 ? 60 : 0 } } }");
  const auto comeAndGo = [&] {
    Eval("tags.model = 12");
    Eval("tags.model = 0");
    // Items dropped by the repeater are deleted through posted events, which are sent by hand here
    // because no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qml.collectGarbage();
  };
  // This first round comes before the count, so whatever is held once from first use is not taken
  // for a leftover.
  comeAndGo();
  const int held = file->count();
  for (int round = 0; round < 20; ++round) comeAndGo();
  EXPECT_EQ(file->count(), held);

  Eval("tags.model = 2");
  EXPECT_TRUE(Eval("tags.itemAt(0).width === tags.itemAt(0).children[0].implicitWidth + 20").toBool());
  // The label at the odd index has a maxWidth of 60, so its box stops at 60 + 20 = 80 however long
  // the name is. The one at index 0 has no limit and follows its text.
  Eval("tags.itemAt(1).children[0].text = 'Ashalata Chandrasekharan'");
  EXPECT_DOUBLE_EQ(Eval("tags.itemAt(1).width").toDouble(), 80);
}

TEST_F(ControlsTest, APanelThatLosesItsOrnamentsIsPlumAgain) {
  Load("PanelBox { id: it; width: 300; height: 200; ornate: true }");
  Eval("it.ornate = false");
  // The pixel is the middle of the 300 by 200 box, away from its border.
  EXPECT_EQ(window.grabWindow().pixelColor(150, 100).rgb(), Eval("Theme.panel").value<QColor>().rgb());
}

TEST_F(ControlsTest, WordsFollowTheLanguageAndAPopupGivesItsFieldTheFocus) {
  auto* localization = new QQmlPropertyMap(&qml);
  localization->insert("language", "en");
  // The lookup ignores its arguments and returns whatever word holds at the time.
  localization->insert("LookUp", QVariant::fromValue(qml.evaluate("var word = 'Name'; (() => word)")));
  qml.rootContext()->setContextProperty("localization", localization);
  Load("GamePopup { id: it; model: popup; InputfieldFocused { autoFocus: true; placeholder: Words.get('a', 'b') } }");
  popup.Show();
  Type("hi");
  // Changing word notifies no binding; the new language is what makes them look it up again. The
  // "hi" in the result is the typed text, not the language.
  qml.evaluate("word = 'Naam'");
  localization->insert("language", "hi");
  EXPECT_EQ(Text("it.contentItem.caption + ': ' + it.contentItem.text"), "Naam: hi");
}

TEST_F(ControlsTest, APopupBlocksTheSceneAndTakesNoSecondTapWhileLeaving) {
  Load(R"(property string taps
          Tappable { anchors.fill: parent; onClicked: taps += "under " }
          GamePopup { id: it; model: popup; Tappable { onClicked: taps += "inside " } })");
  // The content is not created until the popup is shown.
  EXPECT_TRUE(Eval("it.contentItem === null").toBool());
  popup.Show();
  clock.Advance(300ms);
  // The first tap lands beside the popup's content and the second one on it. Neither may reach the
  // area below.
  Tap(10, 10);
  Tap(640, 360);
  // A tap right after Close meets the popup on its way out and counts nowhere. After 300 ms the
  // same spot belongs to the scene again.
  popup.Close();
  Tap(640, 360);
  EXPECT_EQ(Text("taps"), "inside ");
  clock.Advance(300ms);
  Tap(640, 360);
  EXPECT_EQ(Text("taps"), "inside under ");
}

TEST_F(ControlsTest, APopupTakesTheKeysFromTheFieldItCoversAndGivesThemBackAsItLeaves) {
  Load(R"(property int searches
          InputfieldFocused { id: behind; model: input; autoFocus: true; onAccepted: searches += 1 }
          GamePopup { id: news; model: popup; Item {} }
          GamePopup { id: asking; visible: false; InputfieldFocused { autoFocus: true } })");
  Type("ab");
  popup.Show();
  // Neither the letter nor the Enter may reach the covered field. An Enter let through would raise
  // searches above the 1 expected at the end.
  Type("c\r");
  EXPECT_EQ(input.Text(), "ab");
  popup.Close();
  // No time has passed since Close, so the field has the keys back as the popup starts to leave,
  // not when it is gone.
  Type("c");
  EXPECT_EQ(input.Text(), "abc");

  // As a scene comes with news: the field comes into view, and asks for the keys, after the popup.
  Eval("behind.visible = false");
  popup.Show();
  Eval("behind.visible = true");
  Type("d");
  // A popup with a field of its own, over the one that covers the field.
  Eval("asking.visible = true");
  Type("xy");
  EXPECT_EQ(Text("asking.contentItem.text"), "xy");
  Eval("asking.visible = false");
  // The popup named news is still open, so closing the one above it does not give the keys back to
  // the field.
  Type("z\r");
  EXPECT_EQ(input.Text(), "abc");
  popup.Close();
  Type("d\r");
  EXPECT_EQ(input.Text(), "abcd");
  EXPECT_EQ(Eval("searches").toInt(), 1);
}

TEST_F(ControlsTest, SlidersAndSwitchesWriteToTheirModelsUnlessSwitchedOff) {
  Load("GameSlider { id: it; model: slider; vertical: true; height: 244 } GameToggle { x: 200; model: toggle }");
  slider.SetRange(0, 100);
  // The round with the controls switched off comes first, while they still hold 0 and off, so a
  // click that got through would show.
  for (const bool interactable : {false, true}) {
    slider.SetInteractable(interactable);
    toggle.SetInteractable(interactable);
    Tap(32, Eval("it.dragPoint(0.75).y").toInt());
    Tap(240, 32);
    EXPECT_EQ(slider.Value(), interactable ? 75 : 0);
    EXPECT_EQ(toggle.IsOn(), interactable);
  }
  EXPECT_LT(Eval("it.knobCenter.y").toInt(), 122) << "more is higher";
}

TEST_F(ControlsTest, FieldsKeepTheirLimitsAndTabMovesDownButNotBeyondTheLast) {
  Load(R"(InputfieldFocused { id: last; y: 400; multiline: true }
          InputfieldFocused { id: first; model: input; autoFocus: true }
          InputfieldFocused { id: middle; y: 200; digitsOnly: true })");
  // Tab follows the place on the screen, from y 0 to 200 to 400, not the order of declaration. The
  // model's limit of four cuts "abcdef", the digits field drops the x, and the final tab stays in
  // the last field, so the "!" lands after "end".
  Type("abcdef\t1x2\tend\t!");
  EXPECT_EQ(input.Text(), "abcd");
  EXPECT_EQ(Text("[first, middle, last].map(field => field.editor.text).join()"), "abcd,12,end!");
  input.SetText("");
  EXPECT_EQ(Text("first.editor.text"), "");
}

TEST_F(ControlsTest, APictureThatChangedWhileHiddenIsWholeInItsFirstFrame) {
  Load(R"(Art { id: it; source: "qrc:/assets/cards/back.svg" }
          Art { x: 200; width: 104; height: 144; source: "qrc:/assets/cards/card_1.svg" })");
  // The second picture had its source and size from the start, so it shows how the first one has
  // to look.
  const QImage wanted = window.grabWindow().copy(200, 0, 104, 144);
  const auto shown = [&] { return window.grabWindow().copy(0, 0, 104, 144); };
  Eval("it.visible = false; it.source = 'qrc:/assets/cards/card_1.svg'; it.width = 104; it.height = 144");
  const QImage blank = shown();
  // If the hidden and the wanted picture looked alike, the comparison below would prove nothing.
  EXPECT_NE(blank, wanted);
  Eval("it.visible = true");
  EXPECT_EQ(shown(), wanted);
  Eval("it.source = ''");
  EXPECT_EQ(shown(), blank);
}

TEST_F(ControlsTest, AFlightFollowsAMovingAnchorAndIsGoneAfterItsTime) {
  Load(R"(Item { x: 100; FlightAnchor { name: "seat" } }
          Item { id: pot; x: 300; FlightAnchor { name: "pot" } }
          FlightLayer { id: air; model: flights })");
  flights.Fly({.kind = "card", .start = "seat", .end = "pot", .scaleAnim = true, .endScale = 2}, 1);
  // No anchor has the name "nowhere", so this flight is not visible, yet it is counted until its
  // time is over.
  flights.Fly({.text = "1 K", .start = "seat", .end = "nowhere"}, 1);
  EXPECT_FALSE(Eval("air.children[1].visible").toBool());
  Eval("pot.x = 500");
  clock.Advance(30 * Engine::kFramePeriod);
  // Half of the way from 100 to the pot's new place at 500 is 300. With the old place at 300 it
  // would be 200.
  EXPECT_NEAR(Eval("air.children[0].x + air.children[0].width / 2").toDouble(), 300, 0.1);
  EXPECT_NEAR(Eval("air.children[0].scale").toDouble(), 1.5, 0.01);
  // After 59 frames the second is not quite over and both flights still count. The 60th frame ends
  // them.
  clock.Advance(29 * Engine::kFramePeriod);
  EXPECT_EQ(flights.Count(), 2);
  clock.Advance(Engine::kFramePeriod);
  EXPECT_TRUE(flights.IsEmpty());
  EXPECT_FALSE(engine.OnUpdate.HasSubscribers());
}

}  // namespace
}  // namespace velmora

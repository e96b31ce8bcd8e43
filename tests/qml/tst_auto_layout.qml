import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import tavell.auto 1.0
import tavell.gui 1.0
import tavell.testing 1.0
import "qrc:/qml"
import "qrc:/qml/singletons"
import "layout"

// The automatic pages at every window size an operator may give them, from
// narrower than the breakpoint to a large screen: on both plants, in every
// step and with the popups open, no control lies over another, every control
// can be brought into view, and no text is cut or broken inside a word.
Item {
    id: scene

    width: 1024
    height: 600

    Base {
        id: base
        anchors.fill: parent
    }

    LayoutCheck {
        id: check
        screen: scene
    }

    TestCase {
        name: "AutoLayout"
        when: windowShown

        readonly property var pageA: findChild(base, "pageAuto1")
        readonly property var pageB: findChild(base, "pageAuto2")
        // Window sizes: below the breakpoint, the first start's, the panel's,
        // a large screen; each page's scheme stands beside its steps at some
        // width between, and each plant adds the narrowest such width.
        readonly property var sizes: [[480, 500], [700, 500], [1024, 600], [1280, 800]]
        readonly property string longName: "Sehr langes Rezept aus der Steuerung mit Namen"

        // The narrowest window, `height` high, in which the scheme of the
        // line's page stands beside its steps, found by halving.
        function narrowestBeside(line, height) {
            let below = sizes[0][0]
            let beside = sizes[sizes.length - 1][0]
            const isBelow = function(width) {
                resize([width, height])
                return settled(line).schemeBelow
            }
            verify(isBelow(below) && !isBelow(beside), "Schema neben und unter den Schritten")
            while (beside - below > 1) {
                const middle = Math.floor((below + beside) / 2)
                isBelow(middle) ? below = middle : beside = middle
            }
            return beside
        }

        function initTestCase() {
            // The views move to the page and the step at once: the test
            // waits for their rest, not for their slide.
            for (const view of [findChild(base, "pageView"), pageA.stepView, pageB.stepView])
                view.contentItem.highlightMoveDuration = 0
            // Everything a running step can show: recipes with every part
            // (line A's with a name too long for its box), the lines' flags
            // set, the hop display counting.
            TestHooks.setRecipeNames([longName, "Festbier"])
            TestHooks.set("recipeA.name", longName)
            TestHooks.set("recipeB.name", "Festbier")
            for (const r of ["recipeA", "recipeB"]) {
                for (const [name, value] of [["commentWasser", "Mit Milchsäure auf pH 5,4 einstellen"],
                                             ["commentMalz", "Malz langsam einrühren"], ["rasteN", 5],
                                             ["hopfenN", 5], ["hopfenVorderwurze", true], ["hopfenWhirlpool", true],
                                             ["hopfenComments", ["Perle", "Tettnanger", "Hallertauer Mittelfrüh", "", "Saaz"]],
                                             ["cookingUsePowerPercentage", true], ["stammwurzeDoPfannevollMessung", true],
                                             ["stammwurzeShowPfannevollWarning", true]])
                    TestHooks.set(`${r}.${name}`, value)
            }
            for (const [name, value] of [["manualHeatingAEnabled", true], ["manualHeatingBEnabled", true],
                                         ["skipRastEnabled", true], ["abmaischenActive", true],
                                         ["ngStep", 1], ["ngActive", true], ["enableAutoWhirlpoolBtn", 1],
                                         ["statusRasten", "Rast 2 von 5: noch 12 Minuten"],
                                         ["statusHeating", "Heizen auf 100 °C"]])
                TestHooks.set("auto." + name, value)
            TestHooks.setHopfenTimerTexts("Nächste Hopfengabe in 12:34", ["0:00", "12:34", "45:00", "55:10", "70:00"])
            TestHooks.setHopfenTimer(1, true)
            TestHooks.setValue("statusA", "Rasten laufen")
            TestHooks.setValue("statusB", "Läutern und Nachgüsse")
        }

        function init() {
            TestHooks.clearLog()
        }

        function cleanup() {
            for (const line of [1, 2]) {
                TestHooks.setAutoActive(line, false)
                TestHooks.setAutoStep(line, -1)
            }
            TestHooks.setWaitForAckn(false)
            TestHooks.setRecoveryCount(0)
            TestHooks.setRecovery(1, -1, "")
            TestHooks.setRecovery(2, -1, "")
            for (const p of [pageA.preparePopup, pageB.preparePopup, base.fuellenPopup, base.recoveryPopup]) {
                if (p.visible) {
                    p.close()
                    tryCompare(p, "visible", false)
                }
            }
            scene.width = 1024
            scene.height = 600
        }

        // Waits until `condition` holds, each layout below `top` laid out.
        function settle(top, condition, what) {
            const done = function() {
                return condition() && check.shownItems(top).every(function(item) { return !isPolishScheduled(item) })
            }
            for (let waited = 0; !done(); waited += 10) {
                verify(waited < 5000, what)
                wait(10)
            }
        }

        // The page of `line` with its step view at rest, its step screen and
        // its scheme view built.
        function settled(line) {
            const page = line === 1 ? pageA : pageB
            base.currentIndex = line - 1
            settle(page, function() {
                const view = page.stepView
                const loader = view.currentItem
                const scheme = page.schemeArea.view.currentItem
                return page.visible && loader && (String(loader.source) === "" || loader.item !== null)
                        && Math.abs(loader.mapToItem(view, 0, 0).x) < 0.5
                        && Math.abs(page.mapToItem(base, 0, 0).x - base.sideMenu.collapsedWidth) < 0.5
                        && scheme && scheme.item !== null
            }, "die Seite steht")
            return page
        }

        // Nothing in the way once the screen has come to rest (a scroll bar
        // follows its column a moment later).
        function verifyClear(top, what) {
            let faults = check.faults(top)
            for (let tries = 0; faults.length > 0 && tries < 100; ++tries) {
                wait(50)
                faults = check.faults(top)
            }
            verify(faults.length === 0, `${what}:\n  ${faults.join("\n  ")}`)
            if (top.schemeArea !== undefined)
                verifySchemeHittable(top, what)
            // Layouts that keep changing each other's size give up after two passes.
            verify(!TestHooks.logged("Qt Quick Layouts: Polish loop detected. Aborting after two iterations."),
                   `${what}: die Anordnung kommt nicht zur Ruhe`)
        }

        // The scheme's buttons stay large enough for a fingertip (20 x 20).
        function verifySchemeHittable(page, what) {
            const small = check.controls(page.schemeArea).filter(function(c) {
                const r = check.bounds(c)
                return c.objectName === "clickArea" && (r.w < 20 || r.h < 20)
            })
            verify(small.length === 0, `${what}: ${small.map(check.describe).join(", ")} zu klein`)
        }

        function resize(size) {
            scene.width = size[0]
            scene.height = size[1]
        }

        // Line A idle with resume data offered, then running through its
        // steps; line B's page through its own.
        function test_pagesAtEverySize_data() {
            return [{ tag: "one line", zonesB: 0, stepsA: 7 }, { tag: "three vessels", zonesB: 4, stepsA: 4 }]
        }

        function test_pagesAtEverySize(data) {
            TestHooks.setValue("heatZoneCountB", data.zonesB)
            // Where the scheme just fits beside the steps, and one pixel narrower.
            let edges = []
            for (const line of data.zonesB > 0 ? [1, 2] : [1]) {
                const width = narrowestBeside(line, 500)
                edges = edges.concat([[width, 500], [width - 1, 500]])
            }
            for (const size of sizes.concat(edges)) {
                resize(size)
                const where = `${size[0]} x ${size[1]}, `
                TestHooks.setRecovery(1, 2, "Rasten")
                TestHooks.setRecoveryCount(1)
                verifyClear(settled(1), where + "Linie A mit Sicherung")
                TestHooks.setRecoveryCount(0)
                TestHooks.setAutoActive(1, true)
                for (let step = 0; step < data.stepsA; ++step) {
                    TestHooks.setAutoStep(1, step)
                    verifyClear(settled(1), `${where}Linie A, Schritt ${step + 1}`)
                }
                if (data.zonesB === 0) {
                    TestHooks.setWaitForAckn(true)
                    verifyClear(settled(1), where + "Linie A schließt ab")
                    TestHooks.setWaitForAckn(false)
                } else {
                    TestHooks.setAutoActive(2, true)
                    for (let step = Auto_.StepLautern; step <= Auto_.StepKochen; ++step) {
                        TestHooks.setAutoStep(2, step)
                        verifyClear(settled(2), `${where}Linie B, Schritt ${step + 1}`)
                    }
                    TestHooks.setAutoActive(2, false)
                }
                TestHooks.setAutoActive(1, false)
                TestHooks.setAutoStep(1, -1)
            }
        }

        // The popups of the pages, each within the window at every size.
        function test_popupsAtEverySize() {
            TestHooks.setValue("heatZoneCountB", 4)
            TestHooks.setRecovery(1, 2, "Rasten")
            TestHooks.setRecovery(2, 5, "Heizphase Kochen")
            for (const size of sizes) {
                resize(size)
                for (const popup of [pageA.preparePopup, pageB.preparePopup, base.fuellenPopup, base.recoveryPopup]) {
                    popup.open()
                    settle(popup.contentItem, function() { return popup.opened }, popup.objectName + " geht auf")
                    verifyClear(popup.contentItem, `${size[0]} x ${size[1]}, ${popup.objectName}`)
                    popup.close()
                    tryCompare(popup, "visible", false)
                }
            }
        }
    }
}

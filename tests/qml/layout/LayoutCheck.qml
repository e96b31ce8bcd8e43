import QtQuick 2.15
import QtQuick.Controls 2.15

// Looks at a screen as an operator sees it and names what is in the way:
// controls lying over one another, controls that cannot be brought into view
// (by scrolling where their area scrolls), and texts cut off or broken inside
// a word. Every area is measured on the screen by the item's four corners,
// so scaled and turned items count as they are drawn.
QtObject {
    id: root

    // The item that stands for the window: nothing beyond it can be seen.
    property Item screen: null

    readonly property FontMetrics metrics_: FontMetrics { }

    // What an operator can press, drag or type into.
    function isControl(item) {
        return item instanceof AbstractButton || item instanceof ComboBox || item instanceof SpinBox
                || item instanceof Slider || item instanceof RangeSlider || item instanceof ScrollBar
                || item instanceof TextInput || item instanceof TextEdit || item instanceof MouseArea
    }

    function shown_(item) {
        if (!item.visible || item.width <= 0 || item.height <= 0)
            return false
        for (let a = item; a; a = a.parent) {
            if (a.opacity === 0)
                return false
        }
        return true
    }

    // The shown items below `top` and itself.
    function shownItems(top) {
        const out = []
        const walk = function(item) {
            if (!item.visible)
                return
            out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(top)
        return out.filter(shown_)
    }

    function controls(top) {
        return shownItems(top).filter(isControl)
    }

    // The item's area in the coordinates of `to` (the screen by default):
    // the box around its four corners.
    function bounds(item, to) {
        const target = to || screen
        const corners = [item.mapToItem(target, 0, 0), item.mapToItem(target, item.width, 0),
                         item.mapToItem(target, 0, item.height), item.mapToItem(target, item.width, item.height)]
        const xs = corners.map(function(p) { return p.x })
        const ys = corners.map(function(p) { return p.y })
        const x = Math.min.apply(null, xs)
        const y = Math.min.apply(null, ys)
        return { x: x, y: y, w: Math.max.apply(null, xs) - x, h: Math.max.apply(null, ys) - y }
    }

    function intersect(a, b) {
        const x = Math.max(a.x, b.x)
        const y = Math.max(a.y, b.y)
        return { x: x, y: y, w: Math.min(a.x + a.w, b.x + b.w) - x, h: Math.min(a.y + a.h, b.y + b.h) - y }
    }

    // What of the item shows now: cut by every clipping ancestor and the screen.
    function visibleArea(item) {
        let r = intersect(bounds(item), { x: 0, y: 0, w: screen.width, h: screen.height })
        for (let a = item.parent; a; a = a.parent) {
            if (a.clip)
                r = intersect(r, bounds(a))
        }
        return r
    }

    function isAncestor(a, b) {
        for (let p = b.parent; p; p = p.parent) {
            if (p === a)
                return true
        }
        return false
    }

    function describe(item) {
        let path = ""
        for (let a = item; a && path.split("/").length < 4; a = a.parent) {
            if (a.objectName)
                path = a.objectName + (path ? "/" + path : "")
        }
        const text = item.text !== undefined && typeof item.text === "string" && item.text !== ""
                   ? ` '${item.text}'` : ""
        return `${path || String(item)}${path && !item.objectName ? " " + String(item) : ""}${text}`
    }

    // Pairs of controls that lie over one another (one of them inside the
    // other counts too), each measured by the part that shows; a control's
    // own parts (its ancestors or descendants among controls) are not counted.
    function overlaps(top) {
        const shown = controls(top).map(function(c) { return { item: c, area: visibleArea(c) } })
                                   .filter(function(c) { return c.area.w > 0.5 && c.area.h > 0.5 })
        const found = []
        for (let i = 0; i < shown.length; ++i) {
            for (let j = i + 1; j < shown.length; ++j) {
                const a = shown[i]
                const b = shown[j]
                const common = intersect(a.area, b.area)
                if (common.w <= 1 || common.h <= 1)
                    continue
                if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
                    continue
                found.push(`${describe(a.item)} liegt über ${describe(b.item)} `
                           + `(${Math.round(common.w)} x ${Math.round(common.h)})`)
            }
        }
        return found
    }

    function scrolls_(flick, vertical) {
        if (!(flick instanceof Flickable) || !flick.interactive)
            return false
        return vertical ? flick.flickableDirection !== Flickable.HorizontalFlick && flick.contentHeight > flick.height + 0.5
                        : flick.flickableDirection !== Flickable.VerticalFlick && flick.contentWidth > flick.width + 0.5
    }

    // Whether `inner` lies within `frame`: within what it can scroll to where
    // it scrolls, else within its area.
    function within_(inner, frame) {
        const r = bounds(inner, frame)
        const fits = function(start, size, from, length) {
            return start >= from - 0.5 && start + size <= from + length + 0.5
        }
        const h = scrolls_(frame, false) ? fits(r.x + frame.contentX, r.w, frame.originX, frame.contentWidth)
                                         : fits(r.x, r.w, 0, frame.width)
        const v = scrolls_(frame, true) ? fits(r.y + frame.contentY, r.h, frame.originY, frame.contentHeight)
                                        : fits(r.y, r.h, 0, frame.height)
        return h && v
    }

    // Controls that no scrolling brings whole into view: cut by a clipping
    // ancestor that does not scroll, or reaching beyond the screen.
    function unreachable(top) {
        const found = []
        for (const control of controls(top)) {
            let inner = control
            let ok = true
            for (let a = control.parent; a && a !== screen && ok; a = a.parent) {
                if (!a.clip)
                    continue
                ok = within_(inner, a)
                if (scrolls_(a, true) || scrolls_(a, false))
                    inner = a
            }
            if (!ok || !within_(inner, screen))
                found.push(describe(control))
        }
        return found
    }

    function plainText_(t) {
        const text = String(t.text)
        return t.textFormat === Text.PlainText ? text : text.replace(/<[^>]*>/g, " ").replace(/&[a-z]+;/g, " ")
    }

    // Texts cut off (elided, or wider than their field) or broken inside a
    // word because their room is narrower than the word.
    function cutTexts(top) {
        const found = []
        for (const t of shownItems(top)) {
            if (t instanceof Text) {
                if (t.truncated) {
                    found.push(`${describe(t)} abgeschnitten`)
                } else if (t.wrapMode !== Text.NoWrap) {
                    metrics_.font = t.font
                    const words = plainText_(t).split(/\s+/)
                    for (const word of words) {
                        if (metrics_.advanceWidth(word) > t.width + 0.5) {
                            found.push(`${describe(t)}: '${word}' umbrochen (${Math.round(t.width)} breit)`)
                            break
                        }
                    }
                }
            } else if (t instanceof TextInput) {
                if (t.contentWidth > t.width - t.leftPadding - t.rightPadding + 0.5)
                    found.push(`${describe(t)} abgeschnitten`)
            }
        }
        return found
    }

    // Everything in the way, one line each.
    function faults(top) {
        return overlaps(top).concat(unreachable(top).map(function(d) { return d + " nicht erreichbar" }),
                                    cutTexts(top))
    }
}

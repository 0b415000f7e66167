-- The game's widgets. A box is { x, y, width, height }, from the middle of its parent, on a page of 750 by 1500.
local sound = require("sound")
local Vector2, Color = Engine.Vector2, Engine.Color

local ui = {
    white = Color(1, 1, 1, 1),
    pale = Color(0.76, 0.72, 0.9, 1),
    gold = Color(1, 0.8, 0.36, 1),
    ember = Color(0.93, 0.4, 0.27, 1),
    plum = Color(0.29, 0.23, 0.5, 1),
    night = Color(0.1, 0.08, 0.2, 1),
    grass = Color(0.24, 0.5, 0.36, 1),
    sand = Color(0.82, 0.7, 0.5, 1),
    shade = Color(0.04, 0.03, 0.1, 0.8),
    page = { 0, 0, 750, 1500 },
}

local canvas = Engine.GameObject("Canvas")
canvas:AddComponent(Engine.Canvas)
canvas:AddComponent(Engine.CanvasScaler)
local screen

function ui.node(parent, name, box)
    local object = Engine.GameObject(name)
    local rect = object:AddComponent(Engine.RectTransform)
    rect:SetParent(parent.transform, false)
    rect.anchoredPosition, rect.sizeDelta = Vector2(box[1], box[2]), Vector2(box[3], box[4])
    return object
end

function ui.image(parent, sprite, box, color)
    local image = ui.node(parent, sprite, box):AddComponent(TImage)
    image.spriteName, image.color, image.raycastTarget = sprite, color or ui.white, false
    return image
end

-- A rounded rectangle that stops pointers.
function ui.panel(parent, box, color)
    local panel = ui.image(parent, "panel", box, color)
    panel.type, panel.raycastTarget = Engine.ImageType.Sliced, true
    return panel
end

function ui.text(parent, words, box, size, color, class)
    local text = ui.node(parent, "Text", box):AddComponent(class or TText)
    text.text, text.fontSize, text.color = words, size, color or ui.white
    text.alignment, text.raycastTarget = Engine.TextAnchor.MiddleCenter, false
    return text
end

function ui.heading(parent, words, box, size, color)
    local text = ui.text(parent, words, box, size, color)
    text.fontStyle = Engine.FontStyle.Bold
    return text
end

function ui.onClick(graphic, action)
    graphic.raycastTarget = true
    local button = graphic.gameObject:AddComponent(Engine.Button)
    button.targetGraphic = graphic
    button.onClick:AddListener(function()
        sound.play("click")
        action()
    end)
end

function ui.button(parent, label, box, action, color)
    local panel = ui.panel(parent, box, color or ui.plum)
    panel.gameObject.name = label
    ui.heading(panel, label, { 0, 0, box[3], box[4] }, math.floor(box[4] * 0.33))
    ui.onClick(panel, action)
    return panel
end

-- A slider from 0 to 1. Without `onChange` it is a progress bar.
function ui.slider(parent, box, value, onChange)
    local track = ui.panel(parent, box, ui.plum)
    local slider = track.gameObject:AddComponent(Engine.Slider)
    slider.fillRect = ui.panel(track, { 0, 0, 0, 0 }, ui.gold).rectTransform
    slider.value, slider.interactable = value, onChange ~= nil
    if onChange then slider.onValueChanged:AddListener(onChange) end
    return slider
end

-- A card over a shade, which leaves the page below it out of reach. Gives the card and the shade.
function ui.popup(parent, title, height)
    local shade = ui.panel(parent, { 0, 0, 4000, 4000 }, ui.shade)
    local card = ui.panel(shade, { 0, 0, 680, height }, ui.night)
    ui.heading(card, title, { 0, height / 2 - 80, 600, 90 }, 56, ui.gold)
    return card, shade
end

-- Calls step(seconds) in each frame, until it returns true or `owner` is destroyed.
function ui.everyFrame(owner, step)
    coroutine.wrap(function()
        repeat Engine.Yield() until Engine.IsNull(owner) or step(Engine.Time.deltaTime)
    end)()
end

-- Replaces the screen with the one that the module screens.NAME builds.
function ui.show(name, ...)
    if screen then Engine.Destroy(screen) end
    screen = ui.node(canvas, name, ui.page)
    require("screens." .. name)(screen, ...)
end

-- Opens the popup that the module screens.NAME fills.
function ui.open(name, title)
    local card, shade = ui.popup(screen, title, 1240)
    ui.button(card, "Close", { 0, -540, 300, 90 }, function() Engine.Destroy(shade.gameObject) end)
    require("screens." .. name)(card)
end

Engine.Camera.main.backgroundColor = ui.night
return ui

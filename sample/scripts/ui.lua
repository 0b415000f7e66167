-- The game's widgets, on the layers of the UI root. A box is { x, y, width, height }, from the middle of its parent,
-- on a page of 750 by 1500.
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

local templates = {}
local screen, popup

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

-- Makes a graphic a button that clicks as it is pressed.
function ui.onClick(graphic, action)
    graphic.raycastTarget = true
    local button = graphic.gameObject:AddComponent(TButton)
    button.targetGraphic = graphic
    button.onClick:AddListener(action)
    graphic.gameObject:AddComponent(PlaySound).audioClip = "click"
    return button
end

function ui.button(parent, label, box, action, color)
    local panel = ui.panel(parent, box, color or ui.plum)
    panel.gameObject.name = label
    local button = ui.onClick(panel, action)
    button.label = ui.heading(panel, label, { 0, 0, box[3], box[4] }, math.floor(box[4] * 0.33))
    return button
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

-- A copy of a template that ui.start has loaded, which stays hidden like its original until it is shown.
function ui.copy(name, parent)
    return Engine.Instantiate(templates[name], parent and parent.transform)
end

-- Replaces the screen with the one that the module screens.NAME builds. The old one fades out as the new one fades in.
function ui.show(name, ...)
    ui.close()
    if screen then screen:Dispose() end
    screen = ui.copy("screen"):GetComponent(Mediator)
    screen.gameObject.name = name
    require("screens." .. name)(screen.gameObject, ...)
    screen:Open()
end

-- Opens the popup that the module screens.NAME fills, over a blur of the screen.
function ui.open(name, title)
    ui.close()
    popup = ui.copy("popup"):GetComponent(Mediator)
    popup:Get("title").text = title
    popup:Get("close").onClick:AddListener(ui.close)
    require("screens." .. name)(popup:Get("card"))
    UIAutoRoot.instance.blurEffect.enabled = true
    popup:Open()
end

function ui.close()
    if Engine.IsNull(popup) then return end
    UIAutoRoot.instance.blurEffect.enabled = false
    popup:Dispose()
    popup = nil
end

-- Loads the root with its layers, the command panel and the templates of the screens, then calls `ready`.
function ui.start(ready)
    local names, loaded = { "uiroot", "debugpanel", "screen", "popup", "chatlog" }, 0
    for _, name in ipairs(names) do
        Loader.LoadAsset(name, function(template)
            templates[name], loaded = template, loaded + 1
            if loaded < #names then return end
            ui.copy("uiroot"):SetActive(true)
            ui.copy("debugpanel"):SetActive(true)
            ready()
        end)
    end
end

Engine.Camera.main.backgroundColor = ui.night
return ui

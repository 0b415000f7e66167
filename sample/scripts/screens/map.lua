-- The world map: drag to pan, pinch or press + and − to zoom, and tap a place to defend it.
local ui = require("ui")
local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local sea = Engine.Color(0.16, 0.33, 0.52, 1)
local zoomStep, closestZoom = 0.25, 2
local places = {
    { name = "Meadow", x = -170, y = -400 },
    { name = "Crossing", x = 190, y = -20 },
    { name = "Highmoor", x = -130, y = 380 },
}

local function addIsland(map)
    for _, layer in ipairs({ { ui.sand, 900 }, { ui.grass, 840 } }) do
        local color, size = unpack(layer)
        for _, place in ipairs(places) do ui.image(map, "disc", { place.x, place.y, size, size }, color) end
    end
    for _, place in ipairs(places) do
        for angle = 1, 6 do
            local x, y = place.x + 290 * math.cos(angle), place.y + 290 * math.sin(angle)
            if x * place.x > place.x ^ 2 then ui.image(map, "tree", { x, y, 110, 110 }) end
        end
    end
end

local function addRoad(map, from, to)
    local road = ui.node(map, "Road", { 0, 0, 0, 0 }):AddComponent(MapRoadBezier)
    road.p1, road.p2 = Vector3(from.x, from.y, 0), Vector3(to.x, from.y, 0)
    road.p3, road.p4 = Vector3(from.x, to.y, 0), Vector3(to.x, to.y, 0)
    road.widthStart, road.smoothDelta, road.color = 26, 0.025, ui.sand
end

local function addPlace(map, place)
    local keep = ui.image(map, "keep", { place.x, place.y + 40, 150, 150 })
    keep.gameObject.name = place.name
    ui.heading(ui.panel(keep, { 0, -105, 200, 52 }, ui.shade), place.name, { 0, 0, 200, 52 }, 28)
    ui.onClick(keep, function() ui.show("battle", place.name:lower()) end)
end

return function(screen)
    local map = ui.panel(screen, { 0, 0, 1500, 2100 }, sea).gameObject
    addIsland(map)
    for index = 2, #places do addRoad(map, places[index - 1], places[index]) end
    for _, place in ipairs(places) do addPlace(map, place) end

    local input = map:AddComponent(MapInputManager)
    input.scaleRange = Vector2(1, closestZoom)
    local function zoom(by)
        local scale = math.max(1, math.min(input.currentScale + by, closestZoom))
        input.currentScale, map.transform.localScale = scale, Vector3(scale, scale, 1)
        input:SafeSetMapPos(map.transform.anchoredPosition)
    end
    ui.button(screen, "−", { 170, -660, 100, 100 }, function() zoom(-zoomStep) end)
    ui.button(screen, "+", { 285, -660, 100, 100 }, function() zoom(zoomStep) end)
    ui.button(screen, "Back", { -235, -660, 200, 100 }, function() ui.show("title") end)
end

-- Shows the battle of rules.lua: a tap on a plot builds a tower, and the stick moves the hero.
local Battle = require("rules")
local sound = require("sound")
local ui = require("ui")
local Vector2, Color = Engine.Vector2, Engine.Color

local glass = Color(1, 1, 1, 0.1)
local roadWidth, heroSpeed, boltTime = 76, 280, 0.12

local function place(graphic, x, y)
    graphic.transform.anchoredPosition = Vector2(x, y)
end

local function addGround(screen, level)
    ui.panel(screen, { 0, 0, 800, 1550 }, ui.grass)
    for index = 2, #level.road do
        local from, to = level.road[index - 1], level.road[index]
        local width, height = math.abs(to[1] - from[1]) + roadWidth, math.abs(to[2] - from[2]) + roadWidth
        ui.panel(screen, { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2, width, height }, ui.sand)
    end
    for _, tree in ipairs(level.trees) do ui.image(screen, "tree", { tree[1], tree[2], 110, 110 }) end
    local gate = level.road[#level.road]
    ui.image(screen, "keep", { gate[1], gate[2], 190, 190 })
end

local function addPlot(screen, battle, x, y)
    local plot = ui.image(screen, "disc", { x, y, 96, 96 }, ui.shade)
    plot.gameObject.name = "Plot"
    ui.heading(plot, battle.towerCost, { 0, 0, 96, 96 }, 30, ui.gold)
    ui.onClick(plot, function()
        if not battle:build(x, y) then return end
        Engine.Destroy(plot.gameObject)
        ui.image(screen, "disc", { x, y, battle.towerRange * 2, battle.towerRange * 2 }, glass)
        ui.image(screen, "tower", { x, y + 14, 116, 116 })
    end)
end

local function addHero(screen, hero)
    local range = ui.image(screen, "disc", { hero.x, hero.y, hero.range * 2, hero.range * 2 }, glass)
    ui.image(range, "hero", { 0, 10, 96, 96 })
    local base = ui.image(screen, "disc", { -200, -570, 230, 230 }, ui.shade)
    base.raycastTarget = true
    local stick = base.gameObject:AddComponent(Engine.VirtualJoystick)
    stick.thumb = ui.image(base, "disc", { 0, 0, 100, 100 }, ui.pale).rectTransform
    stick:ChangeMode(0) -- It stays where it is.
    stick.onMove = function(offset)
        local step = heroSpeed * Engine.Time.deltaTime
        hero.x = math.max(-340, math.min(hero.x + offset.x * step, 340))
        hero.y = math.max(-440, math.min(hero.y + offset.y * step, 580))
        place(range, hero.x, hero.y)
    end
end

local function viewOn(field)
    local view = {}
    function view.spawned(slime)
        slime.image = ui.image(field, "slime", { slime.x, slime.y, 72, 72 })
        slime.bar = ui.slider(slime.image, { 0, 38, 56, 8 }, 1)
    end
    function view.shot(shooter, slime)
        local bolt, share = ui.image(field, "disc", { shooter.x, shooter.y, 20, 20 }, ui.gold), 0
        slime.bar.value = slime.health / slime.wave.health
        ui.everyFrame(bolt, function(seconds)
            share = math.min(share + seconds / boltTime, 1)
            place(bolt, shooter.x + (slime.x - shooter.x) * share, shooter.y + (slime.y - shooter.y) * share)
            if share == 1 then Engine.Destroy(bolt.gameObject) end
        end)
    end
    function view.gone(slime)
        Engine.Destroy(slime.image.gameObject)
        if slime.health <= 0 then sound.play("reward") end
    end
    return view
end

local function fight(screen, level)
    addGround(screen, level)
    local field = ui.node(screen, "Field", ui.page)
    local battle = Battle.new(level, Engine.PlayerPrefs.GetInt("bonus"), viewOn(field))
    Engine.PlayerPrefs.DeleteKey("bonus")
    for _, plot in ipairs(level.plots) do addPlot(field, battle, unpack(plot)) end
    addHero(screen, battle.hero)
    local score = ui.heading(ui.panel(screen, { 0, 670, 700, 96 }, ui.shade), "", { 0, 0, 700, 96 }, 32)
    local function leave() ui.show("map") end
    ui.button(screen, "Retreat", { 220, -640, 220, 90 }, leave)

    ui.everyFrame(screen, function(seconds)
        local result = battle:step(seconds)
        for _, slime in ipairs(battle.slimes) do place(slime.image, slime.x, slime.y) end
        score.text = ("<color=#ff7080>♥ %d</color>      Wave %d of %d      <color=#ffcc5c>● %d</color>"):format(
            battle.lives, math.min(battle.wave, #level.waves), #level.waves, battle.gold)
        if result then ui.button(ui.popup(screen, result, 340), "Continue", { 0, -60, 360, 100 }, leave, ui.ember) end
        return result
    end)
end

return function(screen, levelName)
    Loader.LoadAsset(levelName, function(level) fight(screen, LuaJson.decode(level.text)) end)
end

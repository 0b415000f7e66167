-- A battle on a level's field: a tap on a plot builds a tower, and the stick walks the hero.
-- The field is the template LEVEL_field, and its LevelDataHolder holds the level document that rules.lua plays.
local Battle = require("rules")
local ui = require("ui")
local Vector3 = Engine.Vector3

local heroSpeed, heroReach, heroAngle, boltTime, boltHeight = 7, 5, 55, 0.18, 2.5
local fieldEdge = { left = -11, right = 11, far = -40, near = 4 }
local rangeColor = Engine.Color(1, 0.86, 0.55, 0.35)

-- A loaded template is inactive, and so is a fresh copy.
local function copy(template, parent, at)
    local object = Engine.Instantiate(template, parent)
    object.transform.position = at
    object:SetActive(true)
    return object
end

-- Loads the assets whose names are the keys of `names`, then calls done with them by name.
local function loadAll(names, done)
    local assets, left = {}, 0
    for name in pairs(names) do left = left + 1 end
    for name in pairs(names) do
        Loader.LoadAsset(name, function(asset)
            assets[name], left = asset, left - 1
            if left == 0 then done(assets) end
        end)
    end
end

-- The game's player of music and effects; the field brings one for a game that has none.
local function audioFor(field)
    local audio = AudioManager.instance
    if Engine.IsNull(audio) then
        audio = field.transform:Find("Audio"):GetComponent(AudioManager)
        audio.gameObject:SetActive(true)
    end
    audio:AddClips(field)
    audio:PlayMusicAutoKeepTime("drums")
    return audio
end

local function routeOf(field)
    local route, points = {}, field.transform:Find("Route")
    for index = 0, points.childCount - 1 do
        local point = points:GetChild(index).position
        table.insert(route, { x = point.x, z = point.z })
    end
    return route
end

-- Gives the stick's state: whether it is held.
local function addStick(screen)
    local base = ui.image(screen, "disc", { -210, -560, 230, 230 }, ui.shade)
    base.gameObject.name, base.raycastTarget = "Stick", true
    local control = base.gameObject:AddComponent(Engine.VirtualJoystick)
    control.thumb = ui.image(base, "disc", { 0, 0, 100, 100 }, ui.pale).rectTransform
    local press = base.gameObject:AddComponent(PlaySound)
    press.audioClip, press.trigger = "click", 3 -- on a press
    local stick = Joystick.instance
    stick:ChangeMode(0) -- It stays where it is,
    control.visible = true -- and shows, though it woke hidden as a stick that appears under the finger.
    local state = { isHeld = false }
    stick.updateVisible = function(isHeld) state.isHeld = isHeld end
    return state
end

local function walk(hero, stick, seconds)
    if not stick.isHeld then return end
    local at = hero.transform.position + hero.transform.forward * (heroSpeed * seconds)
    at.x = math.max(fieldEdge.left, math.min(at.x, fieldEdge.right))
    at.z = math.max(fieldEdge.far, math.min(at.z, fieldEdge.near))
    hero.transform.position = at
end

local function viewOn(field, assets, audio)
    local view = {}
    local keep = field.transform:Find("Keep").gameObject
    local shake = field:GetComponentInChildren(CameraShake)

    local function burst(x, z)
        local spark = copy(assets.spark, field.transform, Vector3(x, 1, z))
        Engine.Destroy(spark, spark:GetComponent(Effect).effectTime)
    end

    function view.spawned(monster)
        monster.object = copy(assets[monster.model], field.transform, Vector3(monster.x, 0, monster.z))
        local transform = monster.object.transform
        monster.body, monster.bar = transform:Find("Body"), transform:Find("Health")
        monster.fullHealth, monster.fullBar = monster.health, monster.bar.localScale
    end
    function view.place(monster, goal)
        monster.object.transform.position = Vector3(monster.x, 0, monster.z)
        monster.body:LookAt(Vector3(goal.x, 0, goal.z))
    end
    function view.shot(shooter, monster)
        local from, share = shooter.object.transform.position, 0
        local bolt = copy(assets.bolt, field.transform, from)
        audio:PlayEffect("shot", 0.5)
        ui.everyFrame(bolt, function(seconds)
            share = math.min(share + seconds / boltTime, 1)
            bolt.transform.position = Vector3(from.x + (monster.x - from.x) * share,
                boltHeight * (1 - share) + from.y + share, from.z + (monster.z - from.z) * share)
            if share < 1 then return end
            Engine.Destroy(bolt)
            burst(monster.x, monster.z)
            if Engine.IsNull(monster.object) then return true end
            monster.object:GetComponent(FlashNormal):Flash()
            local full = monster.fullBar
            monster.bar.localScale = Vector3(full.x * math.max(monster.health, 0) / monster.fullHealth, full.y, full.z)
            audio:PlayEffect("hit", 0.7)
            return true
        end)
    end
    function view.gone(monster)
        Engine.Destroy(monster.object)
        if monster.health <= 0 then return audio:PlayEffect("reward", 1) end
        burst(monster.x, monster.z)
        keep:GetComponent(FlashNormal):Flash()
        shake:Shake()
        audio:PlayEffect("crash", 1)
    end
    function view.isAtKeep(monster)
        return keep:GetComponent(ColliderWrap):IsCollide(monster.object)
    end
    return view
end

local function fight(screen, field, document, assets)
    field:SetActive(true)
    local audio = audioFor(field)
    local view = viewOn(field, assets, audio)
    local battle = Battle.new(document, routeOf(field), Engine.PlayerPrefs.GetInt("bonus"), view)
    Engine.PlayerPrefs.DeleteKey("bonus")

    local hero = field.transform:Find("Hero").gameObject
    local reach = hero:GetComponent(ColliderWrap)
    battle:addShooter({ object = hero, reaches = function(monster)
        return reach:IsSectorCollide(monster.object, heroAngle, heroReach)
    end })
    local stick = addStick(screen)

    field:GetComponentInChildren(ModelClickHandler).onClick = function(plot)
        if plot.name ~= "Plot" then return end
        local at = plot.transform.position
        local shooter = battle:build(at.x, at.z)
        if not shooter then return end
        plot.name = "Built"
        shooter.object = copy(assets.turret, plot.transform, at + Vector3(0, 0.3, 0))
        shooter.object.transform:Find("Range"):GetComponent(Engine.MeshRenderer).material.color = rangeColor
        audio:PlayEffect("crash", 0.4)
    end

    local score = ui.heading(ui.panel(screen, { 0, 670, 700, 96 }, ui.shade), "", { 0, 0, 700, 96 }, 32)
    local function leave()
        audio:PlayMusicAutoKeepTime("music") -- The game's own tune, where it was left, if its player has one.
        Engine.Destroy(field)
        ui.show("map")
    end
    ui.button(screen, "Retreat", { 220, -640, 220, 90 }, leave)

    local loop = field:GetComponent(BattleLoop)
    loop.round = function(seconds)
        local result = battle:step(seconds)
        walk(hero, stick, seconds)
        for _, monster in ipairs(battle.monsters) do view.place(monster, battle.route[monster.goal]) end
        score.text = ("<color=#ff7080>♥ %d</color>      Wave %d of %d      <color=#ffcc5c>● %d</color>"):format(
            battle.lives, battle.wave, battle.waves, battle.gold)
        if not result then return end
        loop:SetRun(false)
        audio:PlayEffect(result:lower(), 1)
        ui.button(ui.popup(screen, result, 340), "Continue", { 0, -60, 360, 100 }, leave, ui.ember)
    end
    loop:SetRun(true)
end

return function(screen, levelName)
    Loader.LoadAsset(levelName .. "_field", function(template)
        local field = Engine.Instantiate(template)
        local document = LuaJson.decode(field:GetComponent(LevelDataHolder).levelData.text)
        local models = { turret = true, bolt = true, spark = true }
        for _, wave in ipairs(document.level.queue) do
            for group = 6, #wave do
                for _, monster in ipairs(wave[group].monster) do models[monster.model_name] = true end
            end
        end
        loadAll(models, function(assets) fight(screen, field, document, assets) end)
    end)
end

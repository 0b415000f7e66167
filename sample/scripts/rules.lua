-- The rules of a battle, with nothing drawn. `view` hears of spawned(slime), shot(shooter, slime) and gone(slime).
local Battle = { towerCost = 50, towerRange = 190 }
Battle.__index = Battle

local bounty, reloadTime, spawnGap, waveGap = 12, 0.4, 0.8, 3

local function distance(unit, x, y)
    return math.sqrt((x - unit.x) ^ 2 + (y - unit.y) ^ 2)
end

function Battle.new(level, bonus, view)
    local hero = { x = 0, y = -140, range = 150, reload = 0 }
    return setmetatable({
        level = level, view = view, gold = level.gold + bonus, lives = level.lives,
        hero = hero, shooters = { hero }, slimes = {}, wave = 1, spawned = 0, wait = waveGap,
    }, Battle)
end

-- False when the gold does not suffice.
function Battle:build(x, y)
    if self.gold < self.towerCost then return false end
    self.gold = self.gold - self.towerCost
    table.insert(self.shooters, { x = x, y = y, range = self.towerRange, reload = 0 })
    return true
end

function Battle:spawn(seconds)
    local wave, start = self.level.waves[self.wave], self.level.road[1]
    self.wait = self.wait - seconds
    if self.spawned < wave.count and self.wait <= 0 then
        local slime = { x = start[1], y = start[2], goal = 2, health = wave.health, wave = wave }
        table.insert(self.slimes, slime)
        self.spawned, self.wait = self.spawned + 1, spawnGap
        self.view.spawned(slime)
    elseif self.spawned == wave.count and #self.slimes == 0 then
        self.wave, self.spawned, self.wait = self.wave + 1, 0, waveGap
    end
end

function Battle:walk(slime, seconds)
    local x, y = unpack(self.level.road[slime.goal])
    local step, left = slime.wave.speed * seconds, distance(slime, x, y)
    if step < left then
        slime.x, slime.y = slime.x + (x - slime.x) * step / left, slime.y + (y - slime.y) * step / left
    else
        slime.x, slime.y, slime.goal = x, y, slime.goal + 1
    end
end

function Battle:shoot(shooter, seconds)
    shooter.reload = shooter.reload - seconds
    if shooter.reload > 0 then return end
    for _, slime in ipairs(self.slimes) do
        if slime.health > 0 and distance(shooter, slime.x, slime.y) <= shooter.range then
            slime.health, shooter.reload = slime.health - 1, reloadTime
            return self.view.shot(shooter, slime)
        end
    end
end

-- Gives "Victory" or "Defeat" once the battle is over.
function Battle:step(seconds)
    self:spawn(seconds)
    for _, shooter in ipairs(self.shooters) do self:shoot(shooter, seconds) end
    for index = #self.slimes, 1, -1 do
        local slime = self.slimes[index]
        self:walk(slime, seconds)
        local isBeaten, hasArrived = slime.health <= 0, slime.goal > #self.level.road
        if isBeaten then
            self.gold = self.gold + bounty
        elseif hasArrived then
            self.lives = math.max(self.lives - 1, 0)
        end
        if isBeaten or hasArrived then self.view.gone(table.remove(self.slimes, index)) end
    end
    if self.lives == 0 then return "Defeat" end
    if self.wave > #self.level.waves then return "Victory" end
end

return Battle

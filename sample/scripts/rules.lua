-- The rules of a battle, with nothing drawn. `document` is a level document of the level editor, and `route` the
-- road's points, from where monsters come to the keep. `view` hears of spawned(monster), shot(shooter, monster) and
-- gone(monster), and answers isAtKeep(monster).
local Battle = { towerCost = 50, towerRange = 7 }
Battle.__index = Battle

-- By the "config_id" of a level's monsters.
local kinds = {
    { health = 4, speed = 4.5 }, { health = 7, speed = 5 }, { health = 10, speed = 5.5 }, { health = 45, speed = 2.4 },
}
local startGold, lives, bounty, reloadTime, framesPerSecond = 150, 5, 15, 0.3, 60

local function distance(a, b)
    return math.sqrt((b.x - a.x) ^ 2 + (b.z - a.z) ^ 2)
end

-- Every monster of the level, in the order they come. A wave refreshes some times, with groups taken in turn.
local function schedule(level)
    local arrivals = {}
    for number, wave in ipairs(level.queue) do
        local time, groupCount, interval, refreshes, frames = unpack(wave, 1, 5)
        local groups = { select(6, unpack(wave)) }
        for refresh = 0, refreshes - 1 do
            for pick = 1, groupCount do
                local group = groups[(refresh * groupCount + pick - 1) % #groups + 1]
                for index, monster in ipairs(group.monster) do
                    table.insert(arrivals, {
                        time = time + refresh * interval + (index - 1) * frames / framesPerSecond, wave = number,
                        x = group.groupPos[1] + monster.monster_pos[1], z = group.groupPos[3] + monster.monster_pos[3],
                        model = monster.model_name, kind = kinds[monster.config_id],
                    })
                end
            end
        end
    end
    table.sort(arrivals, function(a, b) return a.time < b.time end)
    return arrivals
end

function Battle.new(document, route, bonus, view)
    local level = document.level
    return setmetatable({
        route = route, view = view, gold = startGold + bonus, lives = lives, waves = #level.queue, wave = 1,
        shooters = {}, monsters = {}, arrivals = schedule(level), next = 1, clock = 0,
    }, Battle)
end

-- A shooter has reaches(monster), which says whether it can hit that monster.
function Battle:addShooter(shooter)
    shooter.reload = 0
    table.insert(self.shooters, shooter)
    return shooter
end

-- Gives the tower, or nil when the gold does not suffice.
function Battle:build(x, z)
    if self.gold < self.towerCost then return nil end
    self.gold = self.gold - self.towerCost
    local place = { x = x, z = z }
    return self:addShooter({ reaches = function(monster) return distance(place, monster) <= self.towerRange end })
end

function Battle:spawn(seconds)
    self.clock = self.clock + seconds
    local arrival = self.arrivals[self.next]
    while arrival and arrival.time <= self.clock do
        local monster = { x = arrival.x, z = arrival.z, goal = 2, health = arrival.kind.health, kind = arrival.kind,
                          model = arrival.model }
        table.insert(self.monsters, monster)
        self.view.spawned(monster)
        self.wave, self.next = arrival.wave, self.next + 1
        arrival = self.arrivals[self.next]
    end
end

function Battle:walk(monster, seconds)
    local goal = self.route[monster.goal]
    local step, left = monster.kind.speed * seconds, distance(monster, goal)
    if step < left then
        local share = step / left
        monster.x, monster.z = monster.x + (goal.x - monster.x) * share, monster.z + (goal.z - monster.z) * share
    else
        monster.x, monster.z, monster.goal = goal.x, goal.z, math.min(monster.goal + 1, #self.route)
    end
end

function Battle:shoot(shooter, seconds)
    shooter.reload = shooter.reload - seconds
    if shooter.reload > 0 then return end
    for _, monster in ipairs(self.monsters) do
        if monster.health > 0 and shooter.reaches(monster) then
            monster.health, shooter.reload = monster.health - 1, reloadTime
            return self.view.shot(shooter, monster)
        end
    end
end

-- Gives "Victory" or "Defeat" once the battle is over.
function Battle:step(seconds)
    self:spawn(seconds)
    for _, shooter in ipairs(self.shooters) do self:shoot(shooter, seconds) end
    for index = #self.monsters, 1, -1 do
        local monster = self.monsters[index]
        self:walk(monster, seconds)
        local isBeaten, hasArrived = monster.health <= 0, self.view.isAtKeep(monster)
        if isBeaten then
            self.gold = self.gold + bounty
        elseif hasArrived then
            self.lives = math.max(self.lives - 1, 0)
        end
        if isBeaten or hasArrived then self.view.gone(table.remove(self.monsters, index)) end
    end
    if self.lives == 0 then return "Defeat" end
    if self.next > #self.arrivals and #self.monsters == 0 then return "Victory" end
end

return Battle

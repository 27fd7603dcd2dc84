// Points between the screen, the page and an item's own axes. The page y axis points down and a
// positive rotation turns clockwise on the screen.
import type { EditingProfile } from './profile';

export interface Point {
  x: number;
  y: number;
}

/** The part of an item that places it on the page. */
export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
  /** Degrees clockwise about the box centre. */
  rotation: number;
}

/** Where the canvas sits on the screen (its bounding client rectangle). */
export interface ScreenRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The page size in page units. */
export interface PageSize {
  w: number;
  h: number;
}

const radians = (degrees: number) => (degrees * Math.PI) / 180;

export function toPagePoint(
  pointer: { clientX: number; clientY: number },
  rect: ScreenRect,
  page: PageSize,
): Point {
  return {
    x: ((pointer.clientX - rect.left) * page.w) / rect.width,
    y: ((pointer.clientY - rect.top) * page.h) / rect.height,
  };
}

export function boxCentre(box: Box): Point {
  return { x: box.x + box.w / 2, y: box.y + box.h / 2 };
}

/** The point in the item's own axes: origin at the box centre, the item's turn undone. */
export function toItemLocal(point: Point, box: Box): Point {
  const c = boxCentre(box);
  const dx = point.x - c.x;
  const dy = point.y - c.y;
  const t = -radians(box.rotation);
  const cos = Math.cos(t);
  const sin = Math.sin(t);
  return { x: dx * cos - dy * sin, y: dx * sin + dy * cos };
}

/** The inverse of `toItemLocal`. */
export function fromItemLocal(local: Point, box: Box): Point {
  const c = boxCentre(box);
  const t = radians(box.rotation);
  const cos = Math.cos(t);
  const sin = Math.sin(t);
  return { x: c.x + local.x * cos - local.y * sin, y: c.y + local.x * sin + local.y * cos };
}

/** The point as fractions of the box along its width (u) and height (v), unmirrored. */
export function boxFractions(point: Point, box: Box): { u: number; v: number } {
  const l = toItemLocal(point, box);
  return { u: l.x / box.w + 0.5, v: l.y / box.h + 0.5 };
}

export type Corner = 0 | 1 | 2 | 3;

/** Corner order: top-left, top-right, bottom-left, bottom-right. */
export const cornerOrder: readonly Corner[] = [0, 1, 2, 3];

/** A corner in the item's own axes. */
export function cornerLocal(box: Pick<Box, 'w' | 'h'>, corner: Corner): Point {
  return { x: corner % 2 === 0 ? -box.w / 2 : box.w / 2, y: corner < 2 ? -box.h / 2 : box.h / 2 };
}

/** The rotation handle's centre in the item's own axes. */
export function rotateHandleLocal(box: Pick<Box, 'h'>, profile: EditingProfile): Point {
  return { x: 0, y: -box.h / 2 - profile.rotateHandleOffset };
}

/** The four corners (in corner order) and the rotation handle's centre, as page points. */
export function handlePositions(box: Box, profile: EditingProfile): { corners: Point[]; rotate: Point } {
  return {
    corners: cornerOrder.map((corner) => fromItemLocal(cornerLocal(box, corner), box)),
    rotate: fromItemLocal(rotateHandleLocal(box, profile), box),
  };
}

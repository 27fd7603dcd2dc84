/** A new object id: up to 8 base-36 characters, the digits after the point of a random number. */
export function newId(): string {
  return Math.random().toString(36).slice(2, 10);
}

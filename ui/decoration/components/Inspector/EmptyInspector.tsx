const steps = [
  ['01', 'Importez votre photo'],
  ['02', 'Choisissez un cadre'],
  ['03', 'Décorez à votre goût'],
  ['04', 'Exportez en haute qualité'],
] as const;

export function EmptyInspector() {
  return (
    <>
      <div className="empty-inspector">
        <span className="empty-icon">✦</span>
        <strong>À vous de créer</strong>
        <p>Ajoutez une photo, choisissez un cadre et déplacez les éléments directement sur la page.</p>
      </div>
      <div className="steps">
        {steps.map(([number, text]) => (
          <div key={number}>
            <b>{number}</b>
            <span>{text}</span>
          </div>
        ))}
      </div>
    </>
  );
}
